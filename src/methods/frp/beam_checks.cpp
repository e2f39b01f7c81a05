#include "methods/frp/beam_checks.h"

#include "basis/accept_checks.h"
#include "resources/dialog104_fields.h"
#include "resources/dialog161_fields.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

void accept_flange_and_depths(int IH, float ASB, int& IHF, int& IBF, int& IA, int& IAB, int& NERR) {
  static_assert(dlg104::kFlangeDepth == dlg161::kFlangeDepth &&
                dlg104::kFlangeWidth == dlg161::kFlangeWidth && dlg104::kCover == dlg161::kCover &&
                dlg104::kCoverTop == dlg161::kCoverTop);
  WDialogGetInteger(dlg104::kFlangeDepth, IHF);
  WDialogGetInteger(dlg104::kFlangeWidth, IBF);
  WDialogGetInteger(dlg104::kCover, IA);
  WDialogGetInteger(dlg104::kCoverTop, IAB);
  basis::check_compression_bars(ASB, IAB, NERR);
  basis::check_flange_pair(IBF, IHF, NERR);
  basis::check_flange_depth(IHF, IH, NERR);
}

}  // namespace qov::frp
