// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The game's icon in the sizes a title bar and a task switcher draw (larger ones come from the
// theme). Its pictures are read from the resources when something first asks for one of them, not
// when the icon is made: where the window system never asks (the offscreen platform, and Wayland
// under Qt 6.4) they are never decoded. Whatever is asked of it is answered as an icon made of the
// same files by QIcon::addFile answers it.
QIcon gameIcon();
