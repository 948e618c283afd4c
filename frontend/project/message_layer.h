#pragma once
// The four kinds of message box the front end shows, and the list box of the project check,
// behind one interface so that the model code can report to the user without a window
// toolkit. frontend/qt supplies the real implementation; tests use TMessageRecorder to read
// the exact texts. A "\r" in a text is a line break.
#include <deque>
#include <string>
#include <vector>

namespace corvex {

enum class TMessageKind { Plain, Information, Warning, Confirmation, List };

enum class TMessageAnswer { Ok, Yes, No, Cancel };

// What the user chose in a list of entries: close it, go on (the caller's "Run anyway"), or
// open the entry that was double-clicked.
struct TListChoice {
  enum class TAction { Close, Proceed, OpenEntry };
  TAction Action = TAction::Close;
  int Entry = -1;  // the entry to open, from 0
};

class TMessageLayer {
 public:
  virtual ~TMessageLayer() = default;
  // A plain message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // An information box with an OK button.
  virtual void Information(const std::string& text) = 0;
  // A warning box with an OK button.
  virtual void Warning(const std::string& text) = 0;
  // A confirmation box with Yes, No and Cancel buttons; returns the button pressed.
  virtual TMessageAnswer Confirm(const std::string& text) = 0;
  // The same box with No as its default button, for a question whose Yes cannot be taken back.
  virtual TMessageAnswer ConfirmDefaultNo(const std::string& text) { return Confirm(text); }
  // A confirmation box with only Yes and No; returns Yes or No.
  virtual TMessageAnswer ConfirmYesNo(const std::string& text) {
    return Confirm(text) == TMessageAnswer::Yes ? TMessageAnswer::Yes : TMessageAnswer::No;
  }
  // A box with a heading and a list of entries (one line each). A double-click on an entry
  // chooses OpenEntry; a non-empty proceedCaption adds a button of that caption that chooses
  // Proceed; closing chooses Close. Without a list window of its own, a layer shows the heading
  // and the entries as one text: a confirmation when it may proceed (Yes proceeds), else a
  // warning.
  virtual TListChoice ShowList(const std::string& heading, const std::vector<std::string>& entries,
                               const std::string& proceedCaption) {
    std::string text = heading;
    for (const std::string& entry : entries) text += "\r" + entry;
    TListChoice choice;
    if (proceedCaption.empty())
      Warning(text);
    else if (Confirm(text + "\r\r" + proceedCaption + "?") == TMessageAnswer::Yes)
      choice.Action = TListChoice::TAction::Proceed;
    return choice;
  }
};

// Records every message instead of showing it; confirmations take their answers from a queue
// (Cancel when the queue is empty), lists from another (Close when it is empty). A list is
// recorded as its heading and its entries, each after a "\r".
class TMessageRecorder : public TMessageLayer {
 public:
  struct TEntry {
    TMessageKind Kind;
    std::string Text;
    bool YesNoOnly = false;  // a confirmation without a Cancel button
  };

  void ShowMessage(const std::string& text) override {
    Entries.push_back({TMessageKind::Plain, text});
  }
  void Information(const std::string& text) override {
    Entries.push_back({TMessageKind::Information, text});
  }
  void Warning(const std::string& text) override {
    Entries.push_back({TMessageKind::Warning, text});
  }
  TMessageAnswer Confirm(const std::string& text) override {
    Entries.push_back({TMessageKind::Confirmation, text});
    if (Answers.empty()) return TMessageAnswer::Cancel;
    const TMessageAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  TListChoice ShowList(const std::string& heading, const std::vector<std::string>& entries,
                       const std::string& proceedCaption) override {
    std::string text = heading;
    for (const std::string& entry : entries) text += "\r" + entry;
    Entries.push_back({TMessageKind::List, text});
    ProceedCaptions.push_back(proceedCaption);
    if (ListAnswers.empty()) return {};
    const TListChoice choice = ListAnswers.front();
    ListAnswers.pop_front();
    return choice;
  }

  TMessageAnswer ConfirmYesNo(const std::string& text) override {
    const TMessageAnswer answer = Confirm(text);
    Entries.back().YesNoOnly = true;
    return answer == TMessageAnswer::Yes ? TMessageAnswer::Yes : TMessageAnswer::No;
  }

  std::vector<TEntry> Entries;
  std::deque<TMessageAnswer> Answers;
  std::deque<TListChoice> ListAnswers;
  // The proceed caption of each list shown (empty when the list could not proceed).
  std::vector<std::string> ProceedCaptions;
};

}  // namespace corvex
