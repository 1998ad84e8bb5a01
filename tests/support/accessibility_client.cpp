#include "support/accessibility_client.hpp"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace uitest {
namespace {

// Qt's own accessibility tests turn it on the same way: there is no public call for it.
QPlatformAccessibility* platformAccessibility() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  return integration ? integration->accessibility() : nullptr;
}

}  // namespace

AccessibilityClient::AccessibilityClient(QAccessible::UpdateHandler hear) {
  QAccessible::installUpdateHandler(hear);
  if (QPlatformAccessibility* accessibility = platformAccessibility()) {
    accessibility->setActive(true);
  }
}

AccessibilityClient::~AccessibilityClient() {
  if (QPlatformAccessibility* accessibility = platformAccessibility()) {
    accessibility->setActive(false);
  }
  QAccessible::installUpdateHandler(nullptr);
}

}  // namespace uitest
