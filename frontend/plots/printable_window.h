// A child window whose content can be printed: the main window's Print command (Ctrl+P) sends
// it to whichever child is active, a graph or a report.
#pragma once

namespace corvex {

class TPrintableWindow {
 public:
  virtual ~TPrintableWindow() = default;
  // Starts the window's own printing (its print dialog); false when it cannot print now.
  virtual bool PrintWindow() = 0;
};

}  // namespace corvex
