/*
 * Finds the command named on the command line in a table and runs it, passing its exit code back
 * to the caller. The same table supplies the command list in the general help, so one row makes a
 * command both callable and listed. needsGuiApplication() works on the raw argv and needs no Qt
 * object, so it can be asked before an application is created.
 */
#include "cli/commands.hpp"

#include <cstring>

#include "cli/cli_messages.hpp"

namespace cli {
namespace {

struct Command {
  const char* name;
  const char* summary;
  int (*run)(const QStringList&);
};

// The order of the rows is the order in the help. Names must be unique, since the search stops at
// the first match.
constexpr Command kCommands[] = {
    {"info", "check a set file; print its options and each slot's lit LEDs", runInfo},
    {"show", "draw some slots, or all, in the terminal", runShow},
    {"export", "write all 66 pictures as one 44 x 528 BMP or PNG sheet", runExport},
    {"import", "make a set file from such a sheet", runImport},
    {"set-slot", "import one picture into one slot of a set file", runSetSlot},
    {"render", "draw the whole set as the editor shows it, into a PNG", runRender},
    {"edit", "shift, flip or invert the pictures of some slots", runEdit},
    {"new", "write a new set: the default pictures, or all dark", runNew},
    {"text", "write a line of text into the pictures of some slots", runText},
    {"copy", "copy one slot's picture into other slots", runCopy},
    {"clear", "darken the pictures of some slots", runClear},
    {"draw", "draw a line, rectangle, ellipse or fill into some slots", runDraw},
    {"shown", "tell which slot the device shows in a state, or never shows", runShown},
    {"font", "draw every character of a built-in font into a PNG", runFont},
    {"fonts", "list the fonts --font takes: name, height and file", runFonts},
};

QString overview() {
  QString text = QStringLiteral(
      "Usage: pct COMMAND [options] ARGUMENTS\n"
      "The command-line companion of the ZEDAvozazu editor for .pct image sets: the 66\n"
      "pictures of the 44 x 8 LED matrix and its two display options.\n\n"
      "Commands:\n");
  for (const Command& command : kCommands) {
    // The width of -8 pads names on the right to eight columns. "set-slot" fills them exactly; a
    // longer name would push its summary out of line.
    text += QStringLiteral("  %1  %2\n")
                .arg(QLatin1String(command.name), -8)
                .arg(QLatin1String(command.summary));
  }
  // Unlike the command list, this part is fixed text, so a change to slot lists, exit codes or the
  // pixel rule has to be repeated here.
  text += QStringLiteral(
      "\n'pct COMMAND --help' tells a command's arguments. Each option may be given once.\n"
      "show, edit, text, copy, clear and draw take a list of slots: numbers, exact captions\n"
      "and ranges, as in \"0-7,16-47,58\" or \"0-7,USB\".\n"
      "\"--\" ends the options, so an argument after it may begin with \"-\":\n"
      "  pct text FILE.pct 3 -- -3dB\n"
      "Exit codes: 0 success, 1 bad input or a failed write, 2 a wrong command line.\n"
      "An output file is replaced only when it is complete, and never after bad input; a FIFO,\n"
      "a device or a hard-linked file is written into instead. An output may not be an input.\n"
      "A pixel lights when it is opaque enough (alpha at least half) and pure black, or with\n"
      "--threshold N darker than N.\n"
      "Every command that reads a set warns, as info does, of a byte other than 0x00 and 0xFF;\n"
      "the editor reads it as lit, and a command that writes the set writes it as 0xFF.\n");
  return text;
}

}  // namespace

int runPct(const QStringList& arguments) {
  if (arguments.size() < 2) {
    return report({}, QStringLiteral("no command given (see pct --help)"), kUsageError);
  }
  const QString name = arguments[1];
  // These words are taken before the table is searched, so a command named "help" could never run.
  if (name == QLatin1String("-h") || name == QLatin1String("--help") ||
      name == QLatin1String("help")) {
    printOut(overview());
    return kSuccess;
  }
  for (const Command& command : kCommands) {
    // The whole name must match, including case. mid(2) drops the program and the command: "pct
    // copy a.pct 3 5" passes on "a.pct", "3" and "5", and a bare "pct copy" passes an empty list.
    if (name == QLatin1String(command.name)) return command.run(arguments.mid(2));
  }
  return report({}, QStringLiteral("unknown command \"%1\" (see pct --help)").arg(name),
                kUsageError);
}

bool needsGuiApplication(int argc, char* argv[]) {
  // The argc test comes first, as argv[1] is no string without a command. strcmp() compares whole
  // names, so "fonts" does not count as "font". Another command that needs a GUI application has
  // to be added here too.
  return argc > 1 && (std::strcmp(argv[1], "render") == 0 || std::strcmp(argv[1], "font") == 0);
}

}  // namespace cli
