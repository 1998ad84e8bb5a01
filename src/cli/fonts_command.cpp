// pct fonts: the fonts the editor's lettering dialogs list.
#include <QDir>

#include "cli/arguments.hpp"
#include "cli/cli_messages.hpp"
#include "cli/commands.hpp"
#include "cli/lettering_options.hpp"
#include "file/user_folders.hpp"
#include "fonts/font_list.hpp"
#include "fonts/user_fonts.hpp"

namespace cli {

// Turns each entry of fonts::fontList into one line of three tab-separated columns, keeping the
// list's order. The third column is filled for a built-in font too, with a fixed word, so that a
// script can split every line the same way.
int runFonts(const QStringList& arguments) {
  CommandLine command(
      QStringLiteral("fonts"),
      QStringLiteral(
          "Lists the fonts the editor's \"Шрифт:\" box lists, one a line: the name (what --font\n"
          "takes), the height in LEDs and the file, separated by tabs; the built-in fonts have\n"
          "\"built-in\" for a file. Then your own fonts: each NAME.bdf in the fonts folder, as\n"
          "NAME (%1). Installed bitmap fonts at most 8 LEDs high are found through\n"
          "fontconfig, including those its default rules hide.")
          .arg(QDir::toNativeSeparators(pctfile::userFontsFolder())));
  // A value from parse is the exit code to end with, and the fonts are then not looked up at all.
  if (const std::optional<int> stop = command.parse(arguments)) return *stop;
  QString text;
  for (const fonts::FontEntry& entry : fonts::fontList(userFontsFolderName())) {
    text += QStringLiteral("%1\t%2\t%3\n")
                .arg(QString::fromStdString(entry.name))
                .arg(entry.height)
                .arg(entry.isBuiltIn() ? QStringLiteral("built-in")
                                       : QDir::toNativeSeparators(QString::fromStdString(entry.file)));
  }
  // Printed in one go, once the whole list has been built.
  printOut(text);
  return kSuccess;
}

}  // namespace cli
