// The front end's project reader on a fuzzed project file, read in the current and in the
// legacy layout. An input with a NUL byte stands for the project file (before it) and the CPT
// file beside it (after it). Whatever was opened and then saved must open again without a
// message, and saving the reopened project must write the same files again.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "project/in_out_error.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "word_mutator.h"

using namespace corvex;

namespace {

using namespace corvex::fuzz;

void Describe(const TMessageRecorder& messages, std::string& text) {
  for (const auto& entry : messages.Entries) text += " [" + entry.Text + "]";
}

void SaveAs(TProgramData& project, TProjectTables& tables, const std::string& path) {
  project.FileName = path;
  try {
    project.Save(tables);
  } catch (const EInOutError& error) {
    Fail(std::string("saving an opened project failed: ") + error.what());
  }
}

void OpenSaveReopen(const TwoFiles& files, bool legacy) {
  const std::string opened = InFolder(legacy ? "opened.cxd" : "opened.cx6d");
  const std::string openedCpt = InFolder("opened.cpt");
  WriteFile(opened, files.first);
  if (files.hasSecond)
    WriteFile(openedCpt, files.second);
  else
    std::remove(openedCpt.c_str());

  TProjectTables tables;
  TMessageRecorder messages;
  TProgramData project = TProgramData::CreateFromFile(opened, legacy, tables, messages);
  const std::string saved = InFolder("saved.cx6d");
  SaveAs(project, tables, saved);

  TProjectTables reopenedTables;
  TMessageRecorder reopenMessages;
  TProgramData reopened =
      TProgramData::CreateFromFile(saved, false, reopenedTables, reopenMessages);
  if (!reopenMessages.Entries.empty()) {
    std::string text = std::string("a saved project does not open again (") +
                       (legacy ? "legacy" : "current") + " layout read):";
    Describe(reopenMessages, text);
    Fail(text);
  }
  const std::string resaved = InFolder("resaved.cx6d");
  SaveAs(reopened, reopenedTables, resaved);
  if (ReadFile(saved) != ReadFile(resaved)) Fail("the reopened project saves differently");
  if (ReadFile(InFolder("saved.cpt")) != ReadFile(InFolder("resaved.cpt")))
    Fail("the reopened project's CPT file saves differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TwoFiles files = SplitAtNul(data, size);
  OpenSaveReopen(files, false);
  OpenSaveReopen(files, true);
  return 0;
}
