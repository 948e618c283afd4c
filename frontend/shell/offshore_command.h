// Options > "Offshore Methods (CPT-based)": the project's offshore switch, which makes the
// CPT-based methods NGI, ICP/MTD, Fugro and UWA available, and the status-bar text that tells
// the user whether a project uses them.
#pragma once

#include <QString>

namespace corvex {

class TMainForm;

inline constexpr const char* kOffshoreMenuCaption = "Offshore Methods (CPT-based)";

// Turns the switch of the open project on or off. Before turning it off while an offshore
// method is chosen, asks the user, since those choices are dropped; only Yes goes on. Open
// editors show the new state, and the menus and the status bar follow it.
void ToggleOffshoreMethods(TMainForm& form);

// The status-bar text for a project's offshore switch.
QString OffshoreStatusText(int offshoreEdition);

}  // namespace corvex
