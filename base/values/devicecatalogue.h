// The catalogues of the main window's panels (devices) by name, each built
// on first use and kept sorted: the menu catalogue (mode 0), offered in the
// tab editor and the menus and checked by tab validation; the device-tab
// catalogue (mode 1), the same without the two sub-tab panels; and the full
// catalogue (mode 100), which always holds the twelve older panels. The menu
// and device-tab catalogues hold the older panels only while
// prefmo::showolderdevicesinmenu is on, and one "Samples <n>" per sampler.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace tabmodule {

extern QList<QString> avlist;
extern QList<QString> avlistb;
extern QList<QString> avlistall;

// Appends the panel names of the mode to the list (not emptied first) and
// sorts it; modes 0 and 1 first build the full catalogue when it is empty.
void LoadList(QList<QString>& list, std::int64_t mode);
void LoadListB();
// Name i of the menu and of the device-tab catalogue, each built first when
// empty; OutOfRangeException outside it.
QString AvailableDeviceString(std::int64_t index);
QString AvailableDeviceStringB(std::int64_t index);
// The number of names of the menu catalogue (built first when empty), and of
// the device-tab catalogue, always two fewer.
std::int64_t NumAvailableDevices();
std::int64_t NumAvailableDevicesB();
// Whether the list of panel names holds the name, letter case aside.
bool ListHolds(const QList<QString>& list, const QString& name);

} // namespace tabmodule
