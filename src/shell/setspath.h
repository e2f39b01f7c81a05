// The working folder: the path file "c:\qovpath.txt" chooses its drive.
#pragma once
#include <string>

namespace qov::shell {

// DRIVE := "d" when there is no path file (the folder "d:\qovproj" is then
// created), "z" when one exists, even an empty one.
void SETSPATH(char& DRIVE);

// The working-folder text chosen after SETSPATH: "C:\qovPROJ\" to
// "F:\qovPROJ\" by the first character of the path file in either case,
// "D:\qovPROJ\" for DRIVE "d", an empty, unreadable or missing path file and
// any other first character.
std::string choose_folder(char DRIVE);

// Whether files can be made in a folder given by its system name.
bool folder_writable(const std::string& folder);

}  // namespace qov::shell
