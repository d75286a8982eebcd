#pragma once

class QIcon;
class QPixmap;

namespace forms_detail {
const QIcon& ProgramIcon();
QPixmap ProgramIconPixmap();  // 32 x 32 logical pixels, in the pixels of the screen
}  // namespace forms_detail
