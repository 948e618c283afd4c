// The "Close" button of a child window, and closing a child window from its content.
#pragma once

class QPushButton;
class QWidget;

namespace corvex {

// Closes the child window that shows content: its frame when it sits in one, else itself.
void CloseChildWindow(QWidget& content);

// A push button "Close" (object name "BtnClose") on owner that closes owner's child window.
QPushButton* CloseButton(QWidget* owner);

}  // namespace corvex
