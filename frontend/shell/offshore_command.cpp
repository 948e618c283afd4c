#include "shell/offshore_command.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "project/domain_codes.h"
#include "project/offshore_switch.h"
#include "qt/committing_child.h"
#include "shell/main_form.h"

namespace corvex {

void ToggleOffshoreMethods(TMainForm& form) {
  TProjectSession& session = form.Session();
  TProgramData& project = session.Project();
  const bool on = !IsOn(project.OffshoreEdition);
  if (!on && OffshoreMethodChosen(project) &&
      form.Messages().Confirm(kOffshoreOffQuestion) != TMessageAnswer::Yes) {
    form.RefreshMenus();  // the check mark stays with the project's switch
    return;
  }
  SetOffshoreEdition(project, session.Tables(), on);
  // One undo step; the modified flag follows.
  form.ProjectCommitted("Offshore Methods");
  // Open editors enable or drop the offshore controls and fields.
  form.ReloadChildren();
  form.RefreshMenus();
  form.RefreshCaption();
}

QString OffshoreStatusText(int offshoreEdition) {
  return IsOn(offshoreEdition) ? "Offshore methods on: NGI, ICP/MTD, Fugro, UWA"
                               : "Offshore methods off";
}

}  // namespace corvex
