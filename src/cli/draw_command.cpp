// pct draw: the window's drawing tools, on many slots.
#include <algorithm>
#include <array>
#include <vector>

#include "cli/commands.hpp"
#include "cli/set_change.hpp"
#include "editor/tool_table.hpp"

namespace cli {
namespace {

const QString kDraw = QStringLiteral("draw");

// A tool pct draws with, and its option.
struct DrawTool {
  // Points into the table that editor::toolTable() gives, so a DrawTool is usable only while that
  // table lives.
  const editor::ToolRow* row;
  QCommandLineOption option;
};

// "C,R,..." as `count` positions on the matrix; the error is a usage error's text.
Result<std::vector<model::LedPosition>> positions(const QString& option, const QString& value,
                                                  int count) {
  // split() keeps empty parts: "3,4," has three and fails the count below, while "3," has the
  // right two and fails later because its second part is no number.
  const QStringList parts = value.split(QLatin1Char(','));
  const QString form = count == 1 ? QStringLiteral("C,R") : QStringLiteral("C0,R0,C1,R1");
  if (parts.size() != 2 * count) {
    return QStringLiteral("--%1 \"%2\" is not %3").arg(option, value, form);
  }
  std::vector<model::LedPosition> result;
  for (int i = 0; i < count; ++i) {
    std::array<int, 2> numbers{};
    for (int k = 0; k < 2; ++k) {
      // The parts alternate between column and row: for "1,2,30,4", i = 1 and k = 0 picks part 2,
      // the 30.
      const QString& part = parts[2 * i + k];
      // 43 for a column and 7 for a row. No lower bound is tested, because the digits test already
      // refuses a minus sign.
      const int max = k == 0 ? model::kColumns - 1 : model::kRows - 1;
      bool ok = false;
      numbers[k] = part.toInt(&ok);
      // toInt() would take "+3" and " 3"; a coordinate is digits alone.
      const bool digits = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
      });
      // Both tests are needed: "+3" converts but is not digits alone, and "99999999999" is digits
      // alone but does not fit an int.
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

}  // namespace

// The options are built from the editor's tool table, so a tool with an option there appears here
// without a change to this function. Once exactly one tool is found and its positions are read,
// the drawing becomes a function from grid to grid, which SetChange applies to the chosen slots.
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
  std::vector<DrawTool> tools;
  QList<QCommandLineOption> options;
  QStringList names;
  for (const editor::ToolRow& row : editor::toolTable()) {
    // A tool without an option name cannot be reached from the command line.
    if (!row.option) continue;
    const bool click = row.kind == editor::ToolKind::kClick;
    tools.push_back({&row, QCommandLineOption(
                               QString::fromLatin1(row.option), QString::fromLatin1(row.optionHelp),
                               click ? QStringLiteral("C,R") : QStringLiteral("C0,R0,C1,R1"))});
    // The same option is kept twice: in this list for parse(), and in tools to find out afterwards
    // which one was given.
    options << tools.back().option;
    names << QStringLiteral("--") + QString::fromLatin1(row.option);
  }
  const QCommandLineOption darkOption(QStringLiteral("dark"),
                                      QStringLiteral("Darken the shape's LEDs instead of "
                                                     "lighting them; not with --fill."));
  const QCommandLineOption mirrorOption(QStringLiteral("mirror"),
                                        QStringLiteral("Draw the mirror image too."));
  if (const std::optional<int> stop =
          command.parse(arguments, options + QList{darkOption, mirrorOption})) {
    return *stop;
  }
  const QCommandLineParser& parser = command.parser();
  // Counts different options, not uses: --line given twice counts as one, and parser.value() then
  // takes the last value.
  const auto given = std::count_if(tools.begin(), tools.end(),
                                   [&](const DrawTool& t) { return parser.isSet(t.option); });
  if (given != 1) {
    // Takes the last name out of the list so that it can follow "and". The list is not used after
    // this.
    const QString last = names.takeLast();
    return command.usageError(QStringLiteral("give exactly one of %1 and %2")
                                  .arg(names.join(QStringLiteral(", ")), last));
  }
  // The count above is exactly 1, so the search finds a tool and its result can be used without a
  // test.
  const DrawTool& tool = *std::find_if(tools.begin(), tools.end(),
                                       [&](const DrawTool& t) { return parser.isSet(t.option); });
  const QString name = tool.option.names().first();
  // A click turns its LEDs to the other state, whatever that is.
  const bool click = tool.row->kind == editor::ToolKind::kClick;
  if (click && parser.isSet(darkOption)) {
    return command.usageError(QStringLiteral("--dark does not go with --%1").arg(name));
  }
  // A click tool takes one position and the others two, the shape's corners.
  const Result<std::vector<model::LedPosition>> ends =
      positions(name, parser.value(tool.option), click ? 1 : 2);
  if (!ends) return command.usageError(ends.error());
  // For a click tool the list has one entry, so from and to are the same place. Everything is
  // captured by value, so the function does not depend on the locals here. With --fill, lit is
  // always true, as --dark was refused above.
  const auto change = [row = tool.row, from = ends->front(), to = ends->back(),
                       lit = !parser.isSet(darkOption),
                       mirrored = parser.isSet(mirrorOption)](const model::LedGrid& grid) {
    return editor::toolApplied(*row, grid, from, to, lit, mirrored);
  };
  return command.changeSlots(change);
}

}  // namespace cli
