// The program's picture: a pair of dice, drawn at the size asked for, for the
// welcome and About windows.
#pragma once

#include <QPixmap>

namespace rolvane {

QPixmap DicePicture(int size);

}  // namespace rolvane
