#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace editor {

// The sets opened or saved lately, newest first, kept between runs under the settings key
// "recentSets". A path is kept as its absolute, cleaned form, so one file is listed once
// however it was reached. Files that have gone stay listed: opening one shows the usual
// message, and the user decides.
class RecentSets {
 public:
  static constexpr int kLimit = 8;

  // The settings must outlive this object; the window passes the application's own.
  explicit RecentSets(QSettings& settings) : settings_(settings) {}

  // Puts the path first, dropping an older entry for it and the entries past the limit.
  void add(const QString& path);
  // At most kLimit paths, newest first, without duplicates even if the settings were
  // edited by hand.
  QStringList paths() const;
  void clear();

 private:
  QSettings& settings_;
};

}  // namespace editor
