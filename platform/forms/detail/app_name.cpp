// The program's name and version, the same over every backend.
#include "platform/forms/app.h"

std::u16string AppInfo::Title() const {
    return u"もじかえっこ";
}

int AppInfo::Major() const {
    return MOJI_VERSION_MAJOR;
}

int AppInfo::Minor() const {
    return MOJI_VERSION_MINOR;
}

int AppInfo::Revision() const {
    return MOJI_VERSION_REVISION;
}
