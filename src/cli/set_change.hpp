#pragma once

#include <functional>
#include <vector>

#include "cli/arguments.hpp"
#include "model/image_set.hpp"

namespace cli {

// How a command that changes a set names its slots, right after FILE.pct.
enum class SlotsArgument {
  kList,  // SLOTS: one slot or a list, "0-7,16,USB"
  kOne,   // SLOT: one slot by number or caption
  kOwn,   // the command adds and reads its own
};

// A command that changes a set: "pct COMMAND FILE.pct SLOTS ... [options] [-o OUT.pct]".
// It adds FILE.pct, the slots (with their help) and -o/--output, reads the slots once the
// arguments are parsed, and does the one read-change-write, so that a command adds only
// its own arguments and options and says what its change is.
class SetChange : public CommandLine {
 public:
  SetChange(const QString& command, const QString& description, SlotsArgument how);

  // As CommandLine::parse(); -o/--output follows `options` in the help unless they list it
  // where it is to stand.
  // A slot argument at fault is a usage error.
  std::optional<int> parse(const QStringList& arguments,
                           const QList<QCommandLineOption>& options = {});

  const QString& setPath() const { return setPath_; }
  // Where the result goes: --output, else FILE.pct itself.
  const QString& outPath() const { return outPath_; }
  // The slots that SLOTS or SLOT names, in its order, each once; empty with SlotsArgument::kOwn.
  const std::vector<model::SlotIndex>& targets() const { return targets_; }
  // The positional arguments after FILE.pct and the slots.
  QStringList rest() const;

  // Reads the set, lets `change` change it and writes the result once; an error of
  // `change`, which names its file, stops it before anything is written. Returns the
  // command's exit code, its message said.
  int rewrite(const std::function<Status(model::ImageSet&)>& change) const;
  // Each of targets() gets `change` of its picture; written once.
  int changeSlots(const std::function<model::LedGrid(model::LedGrid)>& change) const;

 private:
  SlotsArgument slotsArgument_;
  QString setPath_;
  QString outPath_;
  std::vector<model::SlotIndex> targets_;
};

// -o/--output: where a command that changes a set writes the result.
QCommandLineOption outputOption();

}  // namespace cli
