// pct draw: the window's drawing tools, on many slots.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "cli/commands.hpp"
#include "cli/set_change.hpp"
#include "model/flood_fill.hpp"
#include "model/shapes.hpp"

namespace cli {
namespace {

const QString kDraw = QStringLiteral("draw");

// A two-point tool: its option and the LEDs it paints.
struct ShapeTool {
  const QCommandLineOption* option;
  model::LedSet (*leds)(model::LedPosition, model::LedPosition);
};

// "C,R,..." as `count` positions on the matrix; the error is a usage error's text.
Result<std::vector<model::LedPosition>> positions(const QString& option, const QString& value,
                                                  int count) {
  const QStringList parts = value.split(QLatin1Char(','));
  const QString form = count == 1 ? QStringLiteral("C,R") : QStringLiteral("C0,R0,C1,R1");
  if (parts.size() != 2 * count) {
    return QStringLiteral("--%1 \"%2\" is not %3").arg(option, value, form);
  }
  std::vector<model::LedPosition> result;
  for (int i = 0; i < count; ++i) {
    std::array<int, 2> numbers{};
    for (int k = 0; k < 2; ++k) {
      const QString& part = parts[2 * i + k];
      const int max = k == 0 ? model::kColumns - 1 : model::kRows - 1;
      bool ok = false;
      numbers[k] = part.toInt(&ok);
      // toInt() would take "+3" and " 3"; a coordinate is digits alone.
      const bool digits = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
      });
      if (!ok || !digits) {
        return QStringLiteral("--%1 \"%2\": \"%3\" is not a whole number").arg(option, value, part);
      }
      if (numbers[k] > max) {
        return QStringLiteral("--%1 \"%2\": %3 %4 is off the matrix (0 to %5)")
            .arg(option, value, QLatin1String(k == 0 ? "column" : "row"))
            .arg(numbers[k])
            .arg(max);
      }
    }
    result.push_back({numbers[0], numbers[1]});
  }
  return result;
}

// The fill at `start`; with `mirrored`, also at the mirror position. Both regions are
// taken from the picture as it was: filling one after the other would turn back a region
// that holds both positions.
model::LedGrid filled(const model::LedGrid& grid, model::LedPosition start, bool mirrored) {
  if (!mirrored) return model::floodFilled(grid, start);
  model::LedGrid result = grid;
  for (const model::LedPosition p : {start, {model::mirroredColumn(start.column), start.row}}) {
    model::paint(result, model::floodRegion(grid, p), !grid[model::ledNumber(p.column, p.row)]);
  }
  return result;
}

}  // namespace

int runDraw(const QStringList& arguments) {
  SetChange command(
      kDraw,
      QStringLiteral(
          "Draws one shape into the pictures of SLOTS, exactly the LEDs the window's tools\n"
          "draw: give one of --line, --rect, --filled-rect, --ellipse and --fill. Columns\n"
          "count 0 to 43 from the left, rows 0 to 7 from the top; a shape's two corners\n"
          "may come in any order. A shape lights its LEDs, or darkens them with --dark.\n"
          "--fill turns the LED at C,R and every LED joined to it side by side in the\n"
          "same state to the other state, as the tool Заливка does.\n"
          "--mirror also draws the mirror image about the vertical middle: column c goes\n"
          "to column 43 - c. With --fill it fills at C,R and at 43 - C,R: each of the two\n"
          "regions, as it was before either fill, turns to the other state, and a region\n"
          "that holds both places turns once.\n"
          "The set is written once, with every slot changed.\n\n"),
      SlotsArgument::kList);
  const QString corners = QStringLiteral("C0,R0,C1,R1");
  const QCommandLineOption lineOption(
      QStringLiteral("line"), QStringLiteral("A line from C0,R0 to C1,R1, both ends included."),
      corners);
  const QCommandLineOption rectOption(
      QStringLiteral("rect"),
      QStringLiteral("The outline of the rectangle with corners C0,R0 and C1,R1."), corners);
  const QCommandLineOption filledRectOption(
      QStringLiteral("filled-rect"), QStringLiteral("That rectangle with everything inside it."),
      corners);
  const QCommandLineOption ellipseOption(
      QStringLiteral("ellipse"),
      QStringLiteral("The outline of the ellipse inscribed in that rectangle."), corners);
  const QCommandLineOption fillOption(
      QStringLiteral("fill"), QStringLiteral("Fill from the LED at C,R."), QStringLiteral("C,R"));
  const QCommandLineOption darkOption(QStringLiteral("dark"),
                                      QStringLiteral("Darken the shape's LEDs instead of "
                                                     "lighting them; not with --fill."));
  const QCommandLineOption mirrorOption(QStringLiteral("mirror"),
                                        QStringLiteral("Draw the mirror image too."));
  const std::array<ShapeTool, 4> shapes = {{{&lineOption, model::lineLeds},
                                            {&rectOption, model::rectangleOutline},
                                            {&filledRectOption, model::filledRectangle},
                                            {&ellipseOption, model::ellipseOutline}}};
  if (const std::optional<int> stop =
          command.parse(arguments, {lineOption, rectOption, filledRectOption, ellipseOption,
                                    fillOption, darkOption, mirrorOption})) {
    return *stop;
  }
  const QCommandLineParser& parser = command.parser();
  int given = parser.isSet(fillOption) ? 1 : 0;
  for (const ShapeTool& shape : shapes) given += parser.isSet(*shape.option) ? 1 : 0;
  if (given != 1) {
    return command.usageError(
        QStringLiteral("give exactly one of --line, --rect, --filled-rect, --ellipse and --fill"));
  }
  const bool mirrored = parser.isSet(mirrorOption);

  std::function<model::LedGrid(model::LedGrid)> change;
  if (parser.isSet(fillOption)) {
    // A fill turns its region to the other state, whatever that is.
    if (parser.isSet(darkOption)) {
      return command.usageError(QStringLiteral("--dark does not go with --fill"));
    }
    const Result<std::vector<model::LedPosition>> start =
        positions(QStringLiteral("fill"), parser.value(fillOption), 1);
    if (!start) return command.usageError(start.error());
    change = [start = start->front(), mirrored](const model::LedGrid& grid) {
      return filled(grid, start, mirrored);
    };
  } else {
    for (const ShapeTool& shape : shapes) {
      if (!parser.isSet(*shape.option)) continue;
      const Result<std::vector<model::LedPosition>> ends =
          positions(shape.option->names().first(), parser.value(*shape.option), 2);
      if (!ends) return command.usageError(ends.error());
      model::LedSet leds = shape.leds((*ends)[0], (*ends)[1]);
      if (mirrored) leds = model::withMirrorImage(leds);
      change = [leds, lit = !parser.isSet(darkOption)](model::LedGrid grid) {
        model::paint(grid, leds, lit);
        return grid;
      };
    }
  }
  return command.changeSlots(change);
}

}  // namespace cli
