/*
 * Builds the default file name for a saved graph. The caption is cut to the quantity before " vs
 * ", trimmed and purged of characters file names reject. The project's base name is then put in
 * front. Example: "C:\jobs\pile.cpt" with "Total Capacity vs Depth" and "png" gives "pile - Total
 * Capacity.png".
 */
#include "results/export_names.h"

namespace corvex {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  // The dot > 0 test keeps a name that starts with a dot, such as ".pile", whole instead of
  // emptying it.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

}  // namespace

std::string GraphFileName(const std::string& projectPath, const std::string& caption,
                          const std::string& extension) {
  std::string quantity = caption;
  const auto versus = quantity.find(" vs ");
  if (versus != std::string::npos) quantity.resize(versus);
  quantity = Trimmed(quantity);
  if (quantity.empty()) quantity = "Graph";
  for (char& c : quantity)
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '-';
  const std::string project = BaseName(projectPath);
  return (project.empty() ? quantity : project + " - " + quantity) + "." + extension;
}

}  // namespace corvex
