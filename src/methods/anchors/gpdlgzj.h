// Dialog routine of dialog 140 for code 1007: tensile capacity and anchorage
// depth of post-installed bars.
#pragma once
#include <string>

namespace qov::anchors {

// MODE 1 (fill): "qov-1007.TXT" is read into the arguments and the fields,
// and the preview is drawn; a missing or empty file puts the defaults into
// the fields without a preview, and a file whose value record cannot be read
// is reported in a message box and gives the defaults as well. A stored
// cover, intensity or site class that no item shows leaves its list unfilled.
// MODE 0 (accept): the fields are read into the arguments and checked, each
// rejection a message box that sets NERR to 1; the input-data file is
// rewritten whatever NERR is, and the preview is drawn.
// Any other MODE only names the file. PATH (100 columns) gets the file's full
// name after its used length LPATH.
// ICS the concrete grade; ISS the bar grade; JD the bar diameter, IDG the
// stirrup diameter, JC the cover, JS1 the spacing s1, JS2 the edge distance
// s2 (mm); KEY 1 with a fast-curing adhesive; LD the intensity 1 (6 or less),
// 2 (7), 3 (8); KD the site class 1 (1 or 2), 2 (3 or 4); PBR, PSW, PTS the
// factors psi_br, psi_w, psi_T.
void GPDLGZJ(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
             int& ICS, int& ISS, int& JD, int& IDG, int& JC, int& JS1, int& JS2, int& KEY,
             int& LD, int& KD, float& PBR, float& PSW, float& PTS);

}  // namespace qov::anchors
