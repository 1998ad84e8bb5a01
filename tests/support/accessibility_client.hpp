#pragma once

#include <QAccessible>

namespace uitest {

// An accessibility client such as a screen reader, for window tests and benchmarks: while
// one lives, Qt's platform accessibility is active (QAccessible::isActive()), as the
// platform's bridge makes it when a screen reader starts, and every accessibility event
// goes to `hear`. One at a time.
class AccessibilityClient {
 public:
  explicit AccessibilityClient(QAccessible::UpdateHandler hear);
  ~AccessibilityClient();
  AccessibilityClient(const AccessibilityClient&) = delete;
  AccessibilityClient& operator=(const AccessibilityClient&) = delete;
};

}  // namespace uitest
