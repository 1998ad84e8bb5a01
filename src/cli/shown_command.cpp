// pct shown: which picture the device shows in a state, under the set's display options.
#include <array>
#include <optional>
#include <string>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/commands.hpp"
#include "cli/set_io.hpp"
#include "model/device_state.hpp"
#include "model/device_state_text.hpp"

namespace cli {
namespace {

const QString kShown = QStringLiteral("shown");

using Parse = std::optional<int> (*)(std::string_view);

// The parser gets a view of these bytes, so they are held in a local that lives until the call
// returns.
std::optional<int> parsed(Parse parse, const QString& text) {
  const std::string bytes = text.toStdString();
  return parse(bytes);
}

// "FIRST/SECOND", each read by its parser, into the two fields; the error is a usage
// error's text that names `form`.
Status readPair(const QString& option, const QString& value, const QString& form, Parse first,
                Parse second, int& firstField, int& secondField) {
  // Anything but exactly two parts is refused: "24" gives one part and "24/96.0/1" three, and both
  // leave a and b empty.
  const QStringList parts = value.split(QLatin1Char('/'));
  const std::optional<int> a = parts.size() == 2 ? parsed(first, parts[0]) : std::nullopt;
  const std::optional<int> b = parts.size() == 2 ? parsed(second, parts[1]) : std::nullopt;
  // Both halves are checked before either field is assigned, so a failed read leaves the two
  // fields as they were. The three texts go into one arg() call, which fills them in a single
  // pass; in chained calls, a "%3" typed by the user would be taken for a placeholder.
  if (!a || !b) return QStringLiteral("--%1 \"%2\" is not %3").arg(option, value, form);
  firstField = *a;
  secondField = *b;
  return model::Done{};
}

Status readOne(const QString& option, const QString& value, const QString& form, Parse parse,
               int& field) {
  // The counterpart of readPair() for options with a single value; the field is likewise assigned
  // only on success.
  const std::optional<int> read = parsed(parse, value);
  if (!read) return QStringLiteral("--%1 \"%2\" is not %3").arg(option, value, form);
  field = *read;
  return model::Done{};
}

// The editor reads any byte but 0 as the second choice.
model::DisplayModes displayModesOf(const model::ImageSet& set) {
  // Each option has its own byte in the set, and the two are read independently. A byte of 0x01
  // selects the same mode as 0xFF, in line with the warning that readImageSet() gives for such a
  // byte.
  return {set[model::kRateDisplayModeOffset] != 0 ? model::RateDisplayMode::kRateAlone
                                                  : model::RateDisplayMode::kWithBitDepth,
          set[model::kIdleDisplayModeOffset] != 0 ? model::IdleDisplayMode::kSelectedInput
                                                  : model::IdleDisplayMode::kBitDepth};
}

// The caption is filled in last, so a percent sign in it could not be mistaken for a placeholder
// of the number.
QString slotLine(model::SlotIndex slot) {
  return QStringLiteral("%1 %2\n").arg(slot).arg(
      QString::fromStdString(model::slotCaptions()[slot]));
}

// Keeps the order of kInputNames, because the help tells the user that the numbers 0 to 7 follow
// the order of this list.
QString inputNames() {
  QStringList names;
  for (const char* name : model::kInputNames) names += QString::fromUtf8(name);
  return names.join(QStringLiteral(", "));
}

}  // namespace

int runShown(const QStringList& arguments) {
  CommandLine command(
      kShown,
      QStringLiteral(
          "Prints the number and caption of the slot whose picture the device shows in one\n"
          "state, under the two display options FILE.pct holds (pct info prints them), as\n"
          "\"30 24 бит - 96.0 кГц\". Give --input and one state; or --unused alone, which\n"
          "lists the slots that no state shows under those options, one a line.\n"
          "Rates are written as the captions write them (44.1, 96.0) or as the default\n"
          "pictures do (44,1, 96): 44.1, 48.0, 88.2, 96.0, 176.4, 192.0, 352.8, 384.0.\n"
          "A grid is 44.1 or 48.0 (or 44, 48); a depth 16, 24 or 32; a DSD rate DSD64, DSD128, DSD256\n"
          "or DSD512.\n\n"
          "Inputs: %1,\n"
          "or their numbers 0 to 7 in that order.")
          .arg(inputNames()));
  command.addPositional(QStringLiteral("FILE.pct"), QStringLiteral("The image set file."));
  const QCommandLineOption inputOption(QStringLiteral("input"),
                                       QStringLiteral("The selected input, by name or number."),
                                       QStringLiteral("NAME|N"));
  const QCommandLineOption disconnectedOption(QStringLiteral("disconnected"),
                                              QStringLiteral("Nothing is connected to it."));
  const QCommandLineOption selectedOption(QStringLiteral("selected"),
                                          QStringLiteral("Connected, with no stream."));
  const QCommandLineOption pcmOption(QStringLiteral("pcm"),
                                     QStringLiteral("A PCM stream, such as 24/96.0."),
                                     QStringLiteral("DEPTH/RATE"));
  const QCommandLineOption zeroOption(QStringLiteral("zero"),
                                      QStringLiteral("A stream of zeros at this rate."),
                                      QStringLiteral("RATE"));
  const QCommandLineOption dsdOption(QStringLiteral("dsd"),
                                     QStringLiteral("A DSD stream, such as DSD128/44.1."),
                                     QStringLiteral("DSDn/GRID"));
  const QCommandLineOption dopOption(QStringLiteral("dop"),
                                     QStringLiteral("A DoP64 stream in this grid."),
                                     QStringLiteral("GRID"));
  const QCommandLineOption unusedOption(QStringLiteral("unused"),
                                        QStringLiteral("List the slots no state shows instead."));
  if (const std::optional<int> stop =
          command.parse(arguments, {inputOption, disconnectedOption, selectedOption, pcmOption,
                                    zeroOption, dsdOption, dopOption, unusedOption})) {
    return *stop;
  }
  const QCommandLineParser& parser = command.parser();

  // Ties each state option to the stream kind it stands for. The entries hold references to the
  // option objects above, so those have to stay named locals that outlive the table. A new state
  // needs an entry here, a case in the switch below if it takes a value, and a mention in
  // stateList.
  const struct {
    const QCommandLineOption& option;
    model::StreamKind kind;
  } kinds[] = {{disconnectedOption, model::StreamKind::kNotConnected},
               {selectedOption, model::StreamKind::kSelected},
               {pcmOption, model::StreamKind::kPcm},
               {zeroOption, model::StreamKind::kZeroStream},
               {dsdOption, model::StreamKind::kDsd},
               {dopOption, model::StreamKind::kDop64}};
  const bool unused = parser.isSet(unusedOption);
  int states = 0;
  model::DeviceState state;
  // With several state options the last match in table order would win, but then the count is
  // above one and the kind is never used. For instance, --selected with --pcm 24/96.0 gives states
  // = 2 and ends in a usage error.
  for (const auto& [option, kind] : kinds) {
    if (!parser.isSet(option)) continue;
    ++states;
    state.kind = kind;
  }
  const QString stateList =
      QStringLiteral("--disconnected, --selected, --pcm, --zero, --dsd and --dop");
  // Listing unused slots covers all states at once, so an input or a state beside it would have no
  // meaning and is refused, not ignored.
  if (unused) {
    if (states > 0 || parser.isSet(inputOption)) {
      return command.usageError(QStringLiteral("--unused goes alone, without --input or a state"));
    }
  } else {
    // Refuses both no state and more than one. Past this line state.kind was set by exactly one
    // option, which the switch below relies on.
    if (states != 1)
      return command.usageError(QStringLiteral("give --unused or exactly one of ") + stateList);
    if (!parser.isSet(inputOption)) return command.usageError(QStringLiteral("give --input"));
    // Read ahead of the state's own value, so when both are wrong the message is about the input.
    const Status input =
        readOne(QStringLiteral("input"), parser.value(inputOption),
                QStringLiteral("an input's name (%1) or number (0 to 7)").arg(inputNames()),
                model::inputFromText, state.input);
    if (!input) return command.usageError(input.error());
    // Starts as success because --disconnected and --selected take no value, and their cases leave
    // it as it is.
    Status read = model::Done{};
    // Each case fills only the fields that its kind of stream is described by; the others keep
    // what DeviceState gives them when it is created.
    switch (state.kind) {
      case model::StreamKind::kNotConnected:
      case model::StreamKind::kSelected:
        break;
      case model::StreamKind::kPcm:
        // For --pcm 24/96.0 the text "24" goes to depthFromText() and "96.0" to rateFromText(),
        // and the results land in state.depth and state.rate. The order of the parsers has to
        // match the order of the fields.
        read = readPair(QStringLiteral("pcm"), parser.value(pcmOption),
                        QStringLiteral("DEPTH/RATE, such as 24/96.0"), model::depthFromText,
                        model::rateFromText, state.depth, state.rate);
        break;
      case model::StreamKind::kZeroStream:
        read = readOne(QStringLiteral("zero"), parser.value(zeroOption),
                       QStringLiteral("a rate, such as 96.0 or 44,1"), model::rateFromText,
                       state.rate);
        break;
      case model::StreamKind::kDsd:
        // Here the rate comes first and the grid second: DSD128/44.1 puts its first half into
        // state.dsdRate and its second into state.grid.
        read = readPair(QStringLiteral("dsd"), parser.value(dsdOption),
                        QStringLiteral("DSDn/GRID, such as DSD128/44.1"), model::dsdRateFromText,
                        model::gridFromText, state.dsdRate, state.grid);
        break;
      case model::StreamKind::kDop64:
        read = readOne(QStringLiteral("dop"), parser.value(dopOption),
                       QStringLiteral("a grid, 44.1 or 48.0"), model::gridFromText, state.grid);
        break;
    }
    // One check serves all the cases above, so a new case only has to store its outcome in read.
    if (!read) return command.usageError(read.error());
  }

  // The file is opened only once the arguments are known to be good. Both branches below need it,
  // because the answer depends on the display options stored in the set.
  const Result<model::ImageSet> set = readImageSet(kShown, command.positional()[0]);
  if (!set.ok()) return report(kShown, set.error(), kBadInput);
  const model::DisplayModes modes = displayModesOf(*set);
  QString text;
  if (unused) {
    // One bit per slot, set for those that no state shows under these modes. The loop bound is the
    // size of the bitset, so test() cannot go out of range. If no bit is set, the text stays
    // empty.
    const std::bitset<model::kSlotCount> never = model::unusedSlots(modes);
    for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
      if (never.test(static_cast<std::size_t>(slot))) text += slotLine(slot);
    }
  } else {
    text = slotLine(model::shownSlot(state, modes));
  }
  printOut(text);
  return kSuccess;
}

}  // namespace cli
