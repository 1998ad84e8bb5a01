// The lettering dialogs driven as the user drives them: "Текст..." with a font of the test's
// own drawing, and "Заполнить набор по умолчанию..."; and pct's text for the same choices.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "editor/editor_session.hpp"
#include "editor/lettering_settings.hpp"
#include "editor/messages.hpp"
#include "editor/recent_sets.hpp"
#include "file/image_set_file.hpp"
#include "fonts/default_lettering.hpp"
#include "fonts/font_list.hpp"
#include "fonts/text_layout.hpp"
#include "model/default_set.hpp"
#include "support/bdf_writer.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/window_fixture.hpp"
#include "ui/default_set_dialog.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_preview.hpp"
#include "ui/text_dialog.hpp"

namespace ui {
namespace {

// A 5-row font with "A", "B" and the space; no Cyrillic.
testfonts::BdfFont fixtureFont() {
  // The space has a glyph of its own, so it does not count as missing: for "AB Жщ" the dialog
  // names just the two Cyrillic letters. The ascent must be written as 4, since a later test looks
  // for that line in the file's text.
  testfonts::BdfFont font;
  font.glyphs = {
      {U'A', {".#.", "#.#", "###", "#.#", "..."}},
      {U'B', {"##.", "###", "#.#", "##.", "..."}},
      {U' ', {"...", "...", "...", "...", "..."}, 3},
  };
  return font;
}

// Works on the real user settings, where both dialogs keep their choices, and on a font file in a
// temporary directory. Google Test builds a new fixture for each test, so every test gets its own
// directory and font file.
class Lettering : public uitest::WindowTest {
 protected:
  void SetUp() override {
    // Also done before the test, since a run that was cut short never reached TearDown() and may
    // have left choices behind.
    forgetChoices();
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    ASSERT_TRUE(testfonts::writeFile(fontPath().toStdString(), bdfText(fixtureFont())));
  }
  // The other window tests expect the default choices.
  void TearDown() override { forgetChoices(); }
  static void forgetChoices() {
    const std::unique_ptr<QSettings> settings = editor::openUserSettings();
    ASSERT_TRUE(settings);
    // QSettings::remove() takes the whole group with every key under it, so a choice added to a
    // dialog later is forgotten too.
    settings->remove(QStringLiteral("textDialog"));
    settings->remove(QStringLiteral("defaultSetDialog"));
  }

  QString fontPath() const { return dir.filePath(QStringLiteral("fixture.bdf")); }

  // Runs `work` on the text dialog opened by "Текст...", then gives the window back its focus.
  void withTextDialog(const std::function<void(TextDialog*)>& work) {
    // The work has to close the dialog itself, with accept() or reject(); which of the two decides
    // whether the choices are stored.
    EXPECT_TRUE(uitest::withModalDialog<TextDialog>(
        [&] { form->findChild<QAction*>("EditText")->trigger(); }, work));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void withDefaultSetDialog(const std::function<void(DefaultSetDialog*)>& work) {
    EXPECT_TRUE(uitest::withModalDialog<DefaultSetDialog>(
        [&] { form->findChild<QAction*>("EditDefaultSet")->trigger(); }, work));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Both dialogs use the same object names for their lettering fields, so these helpers take any
  // QWidget and serve either.
  static QComboBox* fontBox(QWidget* dialog) {
    return dialog->findChild<QComboBox*>("LetteringFont");
  }
  static QSpinBox* spin(QWidget* dialog, const char* name) {
    return dialog->findChild<QSpinBox*>(QLatin1String(name));
  }
  // Chooses "Из файла..." (the box's last item); the scripted file dialog answers.
  static void chooseFromFile(QWidget* dialog) {
    // The last item is counted anew each time, because a font file that opens adds an entry to the
    // box. QComboBox signals only a change of index, so choosing the item twice works only if the
    // box has left it in between, as it does after a failed file.
    fontBox(dialog)->setCurrentIndex(fontBox(dialog)->count() - 1);
  }

  fonts::Font fixture() const {
    auto font = fonts::Font::open(QFile::encodeName(fontPath()).toStdString());
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which only a void function
    // may do.
    EXPECT_TRUE(font.ok());
    return std::move(font).value();
  }

  QTemporaryDir dir;
};

TEST_F(Lettering, TheFieldsAreLabelledAndStartAtTheDefaults) {
  withTextDialog([](TextDialog* dialog) {
    QComboBox* box = fontBox(dialog);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Встроенный"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Встроенный узкий"));
    EXPECT_EQ(box->itemText(box->count() - 1), QStringLiteral("Из файла..."));
    EXPECT_EQ(box->currentIndex(), 0);
    // The built-in font is chosen at the start and its height is fixed; the field wakes up for a
    // scalable font.
    EXPECT_FALSE(spin(dialog, "LetteringHeight")->isEnabled());
    EXPECT_EQ(spin(dialog, "LetteringInterval")->value(), 1);
    EXPECT_EQ(spin(dialog, "LetteringOffset")->value(), 0);
    struct Field {
      const char* object;
      const char* label;
      const char* accessible;
    };
    // The visible label ends with a colon, the accessible name does not, so the two are listed
    // separately.
    for (const Field& field :
         {Field{"LetteringFont", "Шрифт:", "Шрифт"}, Field{"LetteringHeight", "Высота:", "Высота"},
          Field{"LetteringInterval", "Интервал:", "Интервал"},
          Field{"LetteringOffset", "Сдвиг по вертикали:", "Сдвиг по вертикали"}}) {
      auto* widget = dialog->findChild<QWidget*>(QLatin1String(field.object));
      ASSERT_TRUE(widget) << field.object;
      EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(field.accessible));
      bool labelled = false;
      // Buddy and text must match on one and the same label. The dialog has other labels as well,
      // so the results are gathered with |= and one match is enough.
      for (QLabel* label : dialog->findChildren<QLabel*>())
        labelled |= label->buddy() == widget && label->text() == QString::fromUtf8(field.label);
      EXPECT_TRUE(labelled) << field.object;
    }
    dialog->reject();
  });
}

// A font file from the file dialog: the preview follows every change, names what the font
// lacks, OK stores what it shows, and the choices are there the next time.
TEST_F(Lettering, AFontFileLettersThePreviewAndIsKept) {
  dialogs->names = {fontPath()};
  // Kept outside the lambda so that the preview's last picture can be compared once the dialog is
  // closed.
  model::LedGrid shown{};
  withTextDialog([&](TextDialog* dialog) {
    chooseFromFile(dialog);
    EXPECT_EQ(fontBox(dialog)->currentText(), QStringLiteral("fixture.bdf"));
    dialog->findChild<QLineEdit*>("TextEdit")->insert(QStringLiteral("AB Жщ"));
    // Neither value is a default (1 and 0), so a field that is ignored or not stored changes the
    // result.
    spin(dialog, "LetteringInterval")->setValue(2);
    spin(dialog, "LetteringOffset")->setValue(-1);
    EXPECT_EQ(dialog->findChild<QLabel*>("TextMissing")->text(),
              QStringLiteral("В шрифте нет: «Ж», «щ»"));
    shown = dialog->findChild<LedPreview*>("TextPreview")->grid();
    dialog->accept();
  });
  // Drawn directly by the font library with the same choices. The preview and the session are both
  // held against this one picture, so they cannot agree on a wrong one. The alignment is centre
  // because the test leaves that field alone.
  const fonts::TextPicture expected =
      fonts::drawText(fixture(), "AB Жщ", model::TextAlign::kCentre, {.interval = 2, .offset = -1});
  EXPECT_EQ(shown, expected.grid);
  EXPECT_EQ(session.grid(), expected.grid);
  EXPECT_TRUE(dialogs->errors.empty());

  // No file is picked this time: the entry and both numbers have to come from the stored choice.
  withTextDialog([&](TextDialog* dialog) {
    EXPECT_EQ(fontBox(dialog)->currentText(), QStringLiteral("fixture.bdf"));
    EXPECT_EQ(spin(dialog, "LetteringInterval")->value(), 2);
    EXPECT_EQ(spin(dialog, "LetteringOffset")->value(), -1);
    // Back to the built-in font: nothing is missing any more.
    dialog->findChild<QLineEdit*>("TextEdit")->insert(QStringLiteral("Жщ"));
    // Changes the font and then cancels, so that the check after the dialog can tell a choice
    // merely tried from one confirmed.
    fontBox(dialog)->setCurrentIndex(0);
    EXPECT_TRUE(dialog->findChild<QLabel*>("TextMissing")->text().isEmpty());
    dialog->reject();
  });
  // Cancelled: the kept choice is still the file.
  EXPECT_EQ(editor::loadLetteringChoice(QStringLiteral("textDialog")).fontFile, fontPath());
}

TEST_F(Lettering, ABadFontIsSaidAndNothingChanges) {
  const QString notAFont = dir.filePath(QStringLiteral("notes.bdf"));
  // Two ways to fail: this file is no font at all, the next is a font with too many rows.
  ASSERT_TRUE(testfonts::writeFile(notAFont.toStdString(), "these are no glyphs\n"));
  testfonts::BdfFont tall = fixtureFont();
  tall.ascent = 10;
  tall.descent = 2;
  // Ascent 10 and descent 2 make 12 rows, so each glyph's 5 rows are extended to 12 with copies of
  // its first. The bitmaps then agree with the declared height, and the height is all that is left
  // to refuse.
  for (testfonts::BdfGlyph& glyph : tall.glyphs) glyph.rows.resize(12, glyph.rows.front());
  const QString tallFont = dir.filePath(QStringLiteral("tall.bdf"));
  ASSERT_TRUE(testfonts::writeFile(tallFont.toStdString(), bdfText(tall)));

  dialogs->names = {notAFont, tallFont};
  withTextDialog([&](TextDialog* dialog) {
    spin(dialog, "LetteringInterval")->setValue(3);
    dialog->findChild<QLineEdit*>("TextEdit")->insert(QStringLiteral("AB"));
    // Taken after the interval and the text are set, so the comparison also shows that a refused
    // font disturbs neither of them.
    const model::LedGrid before = dialog->findChild<LedPreview*>("TextPreview")->grid();
    // The scripted file dialog gives its names in order: first the file that is no font, then the
    // tall one. The errors checked below follow the same order.
    for (int attempt = 0; attempt < 2; ++attempt) {
      chooseFromFile(dialog);
      EXPECT_EQ(fontBox(dialog)->currentIndex(), 0);
      EXPECT_EQ(dialog->findChild<LedPreview*>("TextPreview")->grid(), before);
    }
    // No entry was added for either file.
    EXPECT_EQ(fontBox(dialog)->count(), static_cast<int>(fonts::fontList().size()) + 1);
    dialog->reject();
  });
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(dialogs->errors.size(), 2u);
  EXPECT_EQ(dialogs->errors[0],
            editor::fontErrorMessage({fonts::FontErrorKind::kNotAFont}, notAFont).text);
  EXPECT_TRUE(dialogs->errors[0].startsWith(QStringLiteral("Файл «")));
  EXPECT_TRUE(dialogs->errors[0].contains(notAFont));
  EXPECT_TRUE(dialogs->errors[1].contains(QStringLiteral("его высота — 12 строк")))
      << dialogs->errors[1].toStdString();
  EXPECT_EQ(session.grid(), model::LedGrid{});
}

// A font kept from last time that no longer opens is said once, and "Встроенный" is chosen
// in its place, in either dialog.
TEST_F(Lettering, AKeptFontThatNoLongerOpensIsSaidOnce) {
  std::string damaged = bdfText(fixtureFont());
  // The 13 characters of "FONT_ASCENT 4" are exchanged for the lowest 32-bit value; the rest of
  // the file stays as it was. If the fixture's ascent changed, find() would return npos and
  // replace() would throw.
  damaged.replace(damaged.find("FONT_ASCENT 4"), 13, "FONT_ASCENT -2147483648");
  for (const char* group : {"textDialog", "defaultSetDialog"}) {
    SCOPED_TRACE(group);
    // Errors are counted for each dialog separately; the first dialog's message would otherwise
    // make the second count two.
    dialogs->errors.clear();
    editor::LetteringChoice kept;
    kept.fontFile = fontPath();
    // Differs from the default of 1, so the check below shows that losing the font does not reset
    // the other choices.
    kept.interval = 2;
    // Written straight to the settings, as if the dialog had stored it earlier. The file is
    // damaged only afterwards.
    editor::saveLetteringChoice(QString::fromLatin1(group), kept);
    ASSERT_TRUE(testfonts::writeFile(fontPath().toStdString(), damaged));
    const auto check = [&](QDialog* dialog) {
      EXPECT_EQ(fontBox(dialog)->currentIndex(), 0);
      EXPECT_EQ(spin(dialog, "LetteringInterval")->value(), 2);
      dialog->reject();
    };
    // Opened twice for one expected message: the second opening must no longer try the file.
    for (int time = 0; time < 2; ++time) {
      if (QString::fromLatin1(group) == QStringLiteral("textDialog"))
        withTextDialog([&](TextDialog* dialog) { check(dialog); });
      else
        withDefaultSetDialog([&](DefaultSetDialog* dialog) { check(dialog); });
    }
    ASSERT_EQ(dialogs->errors.size(), 1u);
    // Opens the damaged file once more to get the same error for the expected message, so it has
    // to come before the good font is written back.
    const auto failure = fonts::Font::open(QFile::encodeName(fontPath()).toStdString());
    ASSERT_FALSE(failure.ok());
    EXPECT_EQ(dialogs->errors[0], editor::keptFontFailedMessage(failure.error(), fontPath()).text);
    // Both dialogs were cancelled, yet the file is gone from the settings: it is dropped when it
    // fails to open, without waiting for OK.
    EXPECT_TRUE(editor::loadLetteringChoice(QString::fromLatin1(group)).fontFile.isEmpty());
    ASSERT_TRUE(testfonts::writeFile(fontPath().toStdString(), bdfText(fixtureFont())));
  }
  EXPECT_EQ(session.grid(), model::LedGrid{});
}

// The default-set dialog names what the font lacks of the default texts, and shows the first
// picture that lacks any.
TEST_F(Lettering, TheDefaultSetDialogNamesWhatTheFontLacksAndShowsASample) {
  dialogs->names = {fontPath()};
  withDefaultSetDialog([&](DefaultSetDialog* dialog) {
    const auto* sample = dialog->findChild<LedPreview*>("DefaultSetSample");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->accessibleName(), QStringLiteral("Пример"));
    // Before a file is chosen, the built-in font has every character, and with nothing missing the
    // sample is slot 0.
    EXPECT_TRUE(dialog->findChild<QLabel*>("DefaultSetMissing")->text().isEmpty());
    EXPECT_EQ(sample->grid(), model::defaultSlotPicture(0));
    chooseFromFile(dialog);
    const fonts::Font font = fixture();
    // Works out the expected label from the font library: each missing character once, in the
    // order in which the slots first need it, and the lowest slot that lacks any.
    std::u32string missing;
    std::optional<model::SlotIndex> first;
    for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
      const fonts::DefaultPicture picture = fonts::defaultSlotPicture(font, slot);
      if (!picture.missing.empty() && !first) first = slot;
      // Many slots may lack the same letter; only its first appearance is added, so the text does
      // not repeat it.
      for (char32_t c : picture.missing)
        if (missing.find(c) == std::u32string::npos) missing += c;
    }
    // Guards the uses of *first below. It would fail if the fixture font gained every character of
    // the default texts.
    ASSERT_TRUE(first);
    EXPECT_EQ(dialog->findChild<QLabel*>("DefaultSetMissing")->text(),
              editor::missingCharactersText(missing));
    EXPECT_EQ(sample->grid(), fonts::defaultSlotPicture(font, *first).grid);
    EXPECT_EQ(dialog->findChild<QLabel*>("DefaultSetSampleCaption")->text(),
              QStringLiteral("Например, «%1»:")
                  .arg(QString::fromStdString(model::defaultSlotText(*first))));
    dialog->reject();
  });
}

TEST_F(Lettering, DefaultChoicesGiveTodaysSetAndTheNarrowFontEveryTextUncut) {
  withDefaultSetDialog([](DefaultSetDialog* dialog) {
    // With a single slot selected the choice would mean nothing, so the checkbox is not made at
    // all; it appears once several are selected.
    EXPECT_EQ(dialog->findChild<QCheckBox*>("DefaultSetSelectedOnly"), nullptr);
    EXPECT_TRUE(dialog->findChild<QLabel*>("DefaultSetOverflow")->text().isEmpty());
    dialog->accept();
  });
  // The reference comes from the model and not from the font library, so the dialog's untouched
  // defaults are tied to the stored default pictures.
  const auto today = model::defaultSlotPictures();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot)
    EXPECT_EQ(session.picture(slot), today[slot]) << slot;

  withDefaultSetDialog([](DefaultSetDialog* dialog) {
    // An empty overflow label means that no default text is cut off in this font.
    fontBox(dialog)->setCurrentIndex(1);  // "Встроенный узкий"
    EXPECT_TRUE(dialog->findChild<QLabel*>("DefaultSetOverflow")->text().isEmpty());
    dialog->accept();
  });
  // Built without the dialog, from the narrow font itself, which also proves that item 1 of the
  // box stands for that font.
  const auto narrow = fonts::defaultSlotPictures(fonts::Font::builtIn(fonts::BuiltInFont::kNarrow));
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot)
    EXPECT_EQ(session.picture(slot), narrow[slot]) << slot;
  // One step back gives today's set again.
  session.undo();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot)
    EXPECT_EQ(session.picture(slot), today[slot]) << slot;
}

// "Цифры одной ширины": off at first in both dialogs, each kept apart; ticked, the text and
// the default set are drawn with digits of one width.
TEST_F(Lettering, DigitsOfOneWidthAreAChoiceOfEachDialog) {
  // Returns null if the dialog has no such box; the first use below asserts that it exists.
  const auto tabularBox = [](QWidget* dialog) {
    return dialog->findChild<QCheckBox*>("LetteringTabularDigits");
  };
  model::LedGrid shown{};
  withTextDialog([&](TextDialog* dialog) {
    QCheckBox* box = tabularBox(dialog);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Цифры одной ширины"));
    EXPECT_EQ(box->accessibleName(), box->text());
    EXPECT_FALSE(box->isChecked());
    dialog->findChild<QLineEdit*>("TextEdit")->insert(QStringLiteral("41,0"));
    // Ticked after the text is typed, so the preview has to redraw on the tick alone.
    box->setChecked(true);
    shown = dialog->findChild<LedPreview*>("TextPreview")->grid();
    dialog->accept();
  });
  const fonts::Font standard = fonts::Font::builtIn(fonts::BuiltInFont::kStandard);
  const model::LedGrid expected =
      fonts::drawText(standard, "41,0", model::TextAlign::kCentre, {.tabularDigits = true}).grid;
  EXPECT_EQ(shown, expected);
  // Shows that the option matters for this text. If both pictures were equal, the checks around it
  // would pass even with the tick ignored.
  EXPECT_NE(expected, fonts::drawText(standard, "41,0", model::TextAlign::kCentre).grid);
  EXPECT_EQ(session.grid(), expected);
  EXPECT_TRUE(editor::loadLetteringChoice(QStringLiteral("textDialog")).tabularDigits);

  withDefaultSetDialog([&](DefaultSetDialog* dialog) {
    // The text dialog has just stored a tick, yet this box starts empty: each dialog reads its own
    // group of settings.
    EXPECT_FALSE(tabularBox(dialog)->isChecked());
    tabularBox(dialog)->setChecked(true);
    dialog->accept();
  });
  const auto tabular = fonts::defaultSlotPictures(standard, {.tabularDigits = true});
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot)
    EXPECT_EQ(session.picture(slot), tabular[slot]) << slot;
  // The reverse direction: the text dialog still has its own tick after the other dialog was
  // confirmed.
  withTextDialog([&](TextDialog* dialog) {
    EXPECT_TRUE(tabularBox(dialog)->isChecked());
    dialog->reject();
  });
}

TEST_F(Lettering, SeveralSelectedSlotsMayBeFilledAlone) {
  // selectSlot() leaves slot 3 selected alone and the two toggles add to it, which gives the 3 in
  // the checkbox's text. The slots are apart so that a range from 3 to 20 would not pass.
  session.selectSlot(3);
  session.toggleSelected(10);
  session.toggleSelected(20);
  withDefaultSetDialog([](DefaultSetDialog* dialog) {
    auto* only = dialog->findChild<QCheckBox*>("DefaultSetSelectedOnly");
    ASSERT_TRUE(only);
    EXPECT_EQ(only->text(), QStringLiteral("Только выбранные слоты (3)"));
    EXPECT_EQ(only->accessibleName(), only->text());
    only->setChecked(true);
    dialog->accept();
  });
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // The session starts with empty pictures, so a slot that was not chosen must still be blank,
    // not merely different from its default.
    const bool chosen = slot == 3 || slot == 10 || slot == 20;
    EXPECT_EQ(session.picture(slot), chosen ? model::defaultSlotPicture(slot) : model::LedGrid{})
        << slot;
  }
  // The whole fill is one step: a single undo has to empty all three slots.
  session.undo();
  for (model::SlotIndex slot : {3, 10, 20}) EXPECT_EQ(session.picture(slot), model::LedGrid{});
}

// A scalable font gets "Высота:", and the preview follows it.
TEST_F(Lettering, AScalableFontTakesItsHeight) {
  const QString sans = QStringLiteral(ZEDA_DEJAVU_SANS);
  // The path is fixed when the test is built, and the font may be absent on the machine that runs
  // it; the test is then skipped, not failed.
  if (!QFile::exists(sans)) GTEST_SKIP() << "no DejaVu Sans here";
  dialogs->names = {sans};
  withTextDialog([&](TextDialog* dialog) {
    dialog->findChild<QLineEdit*>("TextEdit")->insert(QStringLiteral("Hi"));
    chooseFromFile(dialog);
    QSpinBox* height = spin(dialog, "LetteringHeight");
    ASSERT_TRUE(height->isEnabled());
    // Two heights, since a spin box signals only a real change: whichever value it starts at, at
    // least one of these differs from it and must redraw the preview.
    for (int rows : {5, 8}) {
      height->setValue(rows);
      // Opened at the same number of rows as the field, to give the reference picture for that
      // height.
      const auto font = fonts::Font::open(QFile::encodeName(sans).toStdString(), rows);
      ASSERT_TRUE(font.ok());
      EXPECT_EQ(dialog->findChild<LedPreview*>("TextPreview")->grid(),
                fonts::drawText(*font, "Hi", model::TextAlign::kCentre).grid)
          << rows;
    }
    // Item 1 is built in and has a fixed height, so the field must go grey again after having been
    // enabled.
    fontBox(dialog)->setCurrentIndex(1);
    EXPECT_FALSE(height->isEnabled());
    dialog->reject();
  });
}

// pct text with the same font file and choices lights exactly the window's LEDs.
TEST_F(Lettering, PctTextEqualsTheWindowsText) {
  dialogs->names = {fontPath()};
  withTextDialog([&](TextDialog* dialog) {
    chooseFromFile(dialog);
    dialog->findChild<QLineEdit*>("TextEdit")->insert(QStringLiteral("BA Ж"));
    // Item 2 is alignment to the right, the counterpart of "--align right" in the command below.
    dialog->findChild<QComboBox*>("TextAlignment")->setCurrentIndex(2);
    // Interval 0 and offset 2 both differ from the defaults, so an option that pct failed to pass
    // on would shift LEDs and break the comparison.
    spin(dialog, "LetteringInterval")->setValue(0);
    spin(dialog, "LetteringOffset")->setValue(2);
    dialog->accept();
  });
  const QString set = dir.filePath(QStringLiteral("text.pct"));
  // One QProcess runs both commands in turn. The first has to finish before the second starts,
  // because a running QProcess cannot be started again and "text" needs the file that "new"
  // creates.
  QProcess pct;
  pct.start(QStringLiteral(PCT_EXE), {QStringLiteral("new"), set, QStringLiteral("--empty")});
  ASSERT_TRUE(pct.waitForFinished(30'000));
  pct.start(QStringLiteral(PCT_EXE),
            {QStringLiteral("text"), set, QStringLiteral("0"), QStringLiteral("--font"), fontPath(),
             QStringLiteral("--align"), QStringLiteral("right"), QStringLiteral("--interval"),
             QStringLiteral("0"), QStringLiteral("--offset"), QStringLiteral("2"),
             QStringLiteral("BA Ж")});
  ASSERT_TRUE(pct.waitForFinished(30'000));
  // The fixture font lacks "Ж", so this also shows that a missing character does not make pct
  // fail.
  ASSERT_EQ(pct.exitCode(), 0) << pct.readAllStandardError().toStdString();
  const pctfile::ReadResult read = pctfile::readImageSetFile(QFile::encodeName(set));
  ASSERT_TRUE(read.ok());
  // Two blank pictures would be equal as well; this makes sure the comparison below is about lit
  // LEDs.
  EXPECT_NE(session.grid(), model::LedGrid{});
  EXPECT_EQ(model::slotGrid(*read, 0), session.grid());
}

}  // namespace
}  // namespace ui
