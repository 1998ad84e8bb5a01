#include "editor/lettering_settings.hpp"

#include <QSettings>
#include <algorithm>
#include <map>

#include "editor/recent_sets.hpp"

namespace editor {
namespace {

// Where the settings file is left alone: the choices of this run.
std::map<QString, LetteringChoice>& unsavedChoices() {
  static std::map<QString, LetteringChoice> choices;
  return choices;
}

}  // namespace

LetteringChoice loadLetteringChoice(const QString& group) {
  const std::unique_ptr<QSettings> settings = openUserSettings();
  if (!settings) {
    const auto found = unsavedChoices().find(group);
    return found == unsavedChoices().end() ? LetteringChoice{} : found->second;
  }
  settings->beginGroup(group);
  LetteringChoice choice;
  choice.fontName = settings->value(QStringLiteral("font")).toString();
  choice.fontFile = settings->value(QStringLiteral("fontFile")).toString();
  choice.height = std::clamp(settings->value(QStringLiteral("height"), choice.height).toInt(),
                             fonts::kMinScalableHeight, fonts::kMaxScalableHeight);
  choice.interval = std::clamp(settings->value(QStringLiteral("interval"), choice.interval).toInt(),
                               fonts::kMinInterval, fonts::kMaxInterval);
  choice.offset = std::clamp(settings->value(QStringLiteral("offset"), choice.offset).toInt(),
                             -fonts::kMaxVerticalOffset, fonts::kMaxVerticalOffset);
  choice.tabularDigits = settings->value(QStringLiteral("tabularDigits"), false).toBool();
  return choice;
}

void saveLetteringChoice(const QString& group, const LetteringChoice& choice) {
  const std::unique_ptr<QSettings> settings = openUserSettings();
  if (!settings) {
    unsavedChoices()[group] = choice;
    return;
  }
  settings->beginGroup(group);
  settings->setValue(QStringLiteral("font"), choice.fontName);
  settings->setValue(QStringLiteral("fontFile"), choice.fontFile);
  settings->setValue(QStringLiteral("height"), choice.height);
  settings->setValue(QStringLiteral("interval"), choice.interval);
  settings->setValue(QStringLiteral("offset"), choice.offset);
  settings->setValue(QStringLiteral("tabularDigits"), choice.tabularDigits);
}

}  // namespace editor
