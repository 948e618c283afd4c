// Where the program finds the files it ships with, relative to its own folder. In the build
// folder everything lies beside the program; installed, the program is in <prefix>/bin, the
// engine library in the prefix's library folder and the documents in the prefix's
// documentation folder. The program looks beside itself first and then there, so one install
// works from /usr, /usr/local or /opt/corvex alike, and a copy of the build folder still works.
#pragma once

#include <string>

namespace corvex {

// The engine library: beside the program, else in the installed library folder. When neither
// exists, the path beside the program, so that the failure names the usual place.
std::string EngineLibraryPath(const std::string& programFolder);

// A document of the Help menu (fileName without folder): beside the program, else in the
// installed documentation folder; when neither exists, the path beside the program.
std::string HelpDocumentPath(const std::string& programFolder, const std::string& fileName);

}  // namespace corvex
