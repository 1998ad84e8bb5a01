#include "exchange/text_form.hpp"

#include <gtest/gtest.h>

#include <QStringList>
#include <random>

#include "support/random_grid.hpp"

namespace exchange {
namespace {

using testvalues::randomGrid;

TEST(TextForm, RoundTripsAndReadsAsRowsFromTheTopLeft) {
  const model::LedGrid grid = randomGrid(5);
  const QString text = textOf(grid);
  EXPECT_EQ(text.size(), (model::kColumns + 1) * model::kRows);
  EXPECT_EQ(gridFromText(text), grid);
  // CR LF line ends and white space after the last line, as other programs add them.
  QString windows = text;
  windows.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  EXPECT_EQ(gridFromText(windows + QStringLiteral("  \n")), grid);

  model::LedGrid corner{};
  corner[model::ledNumber(43, 0)] = corner[model::ledNumber(0, 7)] = true;
  const QStringList lines = textOf(corner).split(u'\n');
  EXPECT_EQ(lines[0], QString(43, u'.') + u'#');
  EXPECT_EQ(lines[7], u'#' + QString(43, u'.'));
}

TEST(TextForm, AnyOtherShapeIsNoPicture) {
  const QString line = QString(model::kColumns, u'.') + u'\n';
  const QString good = line.repeated(model::kRows);
  QString wrongCharacter = good;
  wrongCharacter[10] = u'x';
  const QString cases[] = {
      QString(),
      line.repeated(model::kRows - 1),
      line.repeated(model::kRows + 1),
      QString(model::kColumns + 1, u'.') + u'\n' + line.repeated(model::kRows - 1),
      QString(model::kColumns - 1, u'.') + u'\n' + line.repeated(model::kRows - 1),
      wrongCharacter,
      u' ' + good,  // leading space shifts the first line
      QStringLiteral("hello"),
  };
  for (const QString& text : cases) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(gridFromText(text).has_value());
  }
}

}  // namespace
}  // namespace exchange
