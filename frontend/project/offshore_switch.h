#pragma once

namespace corvex {
// The project's offshore switch (`OffshoreEdition`): whether the four CPT-based offshore
// methods, NGI, ICP/MTD, Fugro and UWA (method codes 6 to 9), can be chosen and are computed.
// Turning it on or off here keeps the method choices and the layer tables consistent with it.

class TProgramData;
class TProjectTables;

// The question asked before the switch goes off while an offshore method is chosen.
inline constexpr const char* kOffshoreOffQuestion =
    "NGI, ICP/MTD, Fugro or UWA is selected in this project.\r"
    "Turning the offshore methods off drops these selections;\r"
    "API RP 2A takes over the load-transfer curves from an offshore method.\r\r"
    "Do you want to turn the offshore methods off?";

// True when one of the methods 6 to 9 is selected for capacity or chosen for load transfer.
bool OffshoreMethodChosen(const TProgramData& project);

// Sets the switch. Turning it off drops the selections of the methods 6 to 9; a load-transfer
// method among them becomes API RP 2A (selected for capacity as well), since the offshore
// methods shape their load-transfer curves by the API RP 2A rules. The cone resistance, PI and
// YSR values of the layers are kept, so that turning the switch on again finds them.
void SetOffshoreEdition(TProgramData& project, TProjectTables& tables, bool on);

// Shows the offshore-only columns of every layer table and of the templates (cone resistance
// of sand and clay, PI and YSR of clay) exactly when `visible`.
void SetOffshoreColumnsVisible(TProjectTables& tables, bool visible);

}  // namespace corvex
