/*
 * Finds the catalogue index for a written rate, depth, DSD rate, grid or input by comparing the
 * text with the catalogue's names. The comparison is exact, with no trimming or change of case,
 * and text that fits nothing gives nullopt. The resulting indices are those DeviceState counts in.
 */
#include "model/device_state_text.hpp"

#include <charconv>

#include "model/slot_catalogue.hpp"

namespace model {
namespace {

// The first match wins, so of two equal names the lower index is returned.
template <typename Names, typename Matches>
std::optional<int> indexWhere(const Names& names, Matches matches) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (matches(names[i])) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> rateFromText(std::string_view text) {
  return indexWhere(kRateNames, [text](const ValueName& rate) {
    return text == rate.caption || text == rate.shortForm;
  });
}

std::optional<int> depthFromText(std::string_view text) {
  const std::optional<int> depth =
      indexWhere(kDepthNames, [text](const char* name) { return text == name; });
  // Depth 0 names the zero stream, never the depth of a stream of samples.
  if (depth == 0) return std::nullopt;
  return depth;
}

std::optional<int> dsdRateFromText(std::string_view text) {
  return indexWhere(kDsdRateNames, [text](const char* name) { return text == name; });
}

std::optional<int> gridFromText(std::string_view text) {
  // The DSD default pictures write a grid in whole kHz: "44", "48".
  if (const auto whole = indexWhere(kGridNames, [text](const ValueName& grid) {
        return text == grid.shortForm;
      })) {
    return whole;
  }
  const std::optional<int> rate = rateFromText(text);
  // The rate's index is returned as the grid's, so kRateNames must begin with the grids in the
  // order of kGridNames; later rates are no grid.
  if (!rate || *rate >= static_cast<int>(kGridNames.size())) return std::nullopt;
  return rate;
}

std::optional<int> inputFromText(std::string_view text) {
  if (const auto named = indexWhere(kInputNames, [text](const char* name) { return text == name; }))
    return named;
  int number = -1;
  const char* end = text.data() + text.size();
  // from_chars takes a leading '-'; a number here is digits alone.
  if (text.empty() || text.front() == '-') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Text such as "3x" stops before the end, and a number too large for int sets error.
  if (error != std::errc() || stop != end) return std::nullopt;
  if (number < 0 || number >= static_cast<int>(kInputNames.size())) return std::nullopt;
  return number;
}

}  // namespace model
