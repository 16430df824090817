// SPDX-License-Identifier: MIT
#pragma once

// Resources that not every start needs are carried in the program but kept out of those registered
// as it starts: every look-up reads through all that are registered, and so would read their pages
// of the program at every start. Each is registered the first time one of these asks for it, and
// stays until the program ends; any number of calls, from any thread.

// The catalogues, :/i18n/quoxel_<language>.qm.
void needCatalogues();
// The title's renderings for denser screens, :/title@2x.png and :/title@3x.png.
void needSharpTitles();
// The icon's pictures, :/icons/quoxel-<size>.png.
void needIcons();
