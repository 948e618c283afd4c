// A project file with a bad word in a late record is read as far as it goes. Until the user
// saves on purpose, neither Run Analysis nor Save writes over it: both ask first (No offers
// Save As, Cancel saves nothing), and the project check lists the read error.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "project/message_layer.h"
#include "qt_test_support.h"
#include "shell/main_form.h"
#include "shell/qt_file_dialogs.h"

using namespace corvex;
using namespace corvex::testing;

namespace {

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class DamagedFileTest : public QObject {
  Q_OBJECT

 private slots:
  void damagedFileIsReplacedOnlyOnYes();

 private:
  TTestSettings settings_;
};

void DamagedFileTest::damagedFileIsReplacedOnlyOnYes() {
  QTemporaryDir work;
  const QString path = CopyExample(work, "steel_pipe_layered");
  // Line 29 of the example is "2 0": its second word becomes one no reader takes.
  QByteArray text = fileBytes(path);
  QList<QByteArray> lines = text.split('\n');
  QCOMPARE(lines[28], QByteArray("2 0 \r"));
  lines[28] = "2 x0 \r";
  const QByteArray damaged = lines.join('\n');
  {
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(damaged);
  }

  TMessageRecorder messages;
  TScriptedDialogs dialogs;  // Save As is cancelled
  TMainForm form(messages, dialogs);
  form.EngineFolder = CORVEX_BIN_DIR;
  form.OpenProjectFile(path, true);
  QCOMPARE(messages.Entries.size(), std::size_t{1});
  QVERIFY(Texts(messages)[0].startsWith("Error on Line 29 Item 2"));
  const QString question = path + " could not be read completely (" +
                           QString(Texts(messages)[0]).replace('\r', ' ') +
                           ").\rReplace it with what was read?\r\r"
                           "Yes replaces the file; No saves the project under another name "
                           "(Save As); Cancel saves nothing.";

  // F9: the check lists the read error; Run anyway; the question is answered No and the Save
  // As that follows is cancelled: nothing is written and nothing runs.
  messages.Entries.clear();
  messages.ListAnswers = {{TListChoice::TAction::Proceed, -1}};
  messages.Answers = {TMessageAnswer::No};
  form.CompRunClick();
  QCOMPARE(messages.Entries.size(), std::size_t{2});
  QCOMPARE(messages.Entries[0].Kind, TMessageKind::List);
  QVERIFY(Texts(messages)[0].contains("The project file " + path +
                                      " could not be read completely (Error on Line 29 Item 2"));
  QCOMPARE(Texts(messages)[1], question);
  QCOMPARE(dialogs.SaveTitles.size(), 1);
  QCOMPARE(fileBytes(path), damaged);
  QVERIFY(!QFile::exists(work.filePath("steel_pipe_layered.cx6o")));

  // File > Save: No (then Save As cancelled), and Cancel, leave the file as it was.
  for (TMessageAnswer answer : {TMessageAnswer::No, TMessageAnswer::Cancel}) {
    messages.Entries.clear();
    messages.Answers = {answer};
    form.findChild<QAction*>("FileSave")->trigger();
    QCOMPARE(Texts(messages), QStringList{question});
    QCOMPARE(fileBytes(path), damaged);
  }

  // Yes replaces the file with what was read; later saves ask no more.
  messages.Entries.clear();
  messages.Answers = {TMessageAnswer::Yes};
  form.findChild<QAction*>("FileSave")->trigger();
  QCOMPARE(Texts(messages), QStringList{question});
  QVERIFY(fileBytes(path) != damaged);
  messages.Entries.clear();
  form.findChild<QAction*>("FileSave")->trigger();
  QVERIFY(messages.Entries.empty());
}

QTEST_MAIN(DamagedFileTest)
#include "qt_damaged_file_test.moc"
