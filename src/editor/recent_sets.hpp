#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace editor {

// The user's settings file, as Qt names it for the editor
// (~/.config/ZEDAvozazu/ZEDAvozazu.ini).
QString userSettingsPath();
// The settings in that file; none where the name holds anything but a regular file (or
// a link to one), which is then left alone: QSettings would wait on a FIFO for ever,
// before any window, and read a device without end.
std::unique_ptr<QSettings> openUserSettings();

// The sets opened or saved lately, newest first, kept between runs under the settings key
// "recentSets" (a name that is not UTF-8 as its bytes). A path is kept as its absolute,
// cleaned form, so one file is listed once however it was reached. A file that has gone stays listed until it is opened: the open
// shows the usual message and the window then forgets the entry.
class RecentSets {
 public:
  static constexpr int kLimit = 8;

  // Without settings: the list lives as long as the process.
  RecentSets() = default;
  // The settings must outlive this object; the window passes the application's own.
  explicit RecentSets(QSettings& settings) : settings_(&settings) {}

  // Puts the path first, dropping an older entry for it and the entries past the limit.
  void add(const QString& path);
  // Drops the entry for the path, however it is written.
  void remove(const QString& path);
  // At most kLimit paths, newest first, without duplicates even if the settings were
  // edited by hand.
  QStringList paths() const;
  void clear();

 private:
  QStringList stored() const;
  void store(const QStringList& paths);

  QSettings* settings_ = nullptr;
  QStringList paths_;  // without settings
};

}  // namespace editor
