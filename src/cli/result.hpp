#pragma once

#include <QString>

#include "model/result.hpp"

namespace cli {

// A value, or the one-line text that says why there is none. The caller adds the
// command's name and decides the exit code.
template <typename T>
using Result = model::Result<T, QString>;
using Status = model::Status<QString>;

}  // namespace cli
