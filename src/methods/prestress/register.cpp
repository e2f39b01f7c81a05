// The external-prestressing group's routines in the shell's table of
// calculation types: the dialog values pass between the input pool and the
// group's input records here, and nowhere else.
#include "methods/prestress/dialogs.h"
#include "methods/prestress/gpdlg305.h"
#include "methods/prestress/gpdlg306.h"
#include "methods/prestress/qov305.h"
#include "methods/prestress/qov306.h"
#include "methods/prestress/qov307.h"
#include "methods/prestress/qovb302.h"
#include "methods/prestress/qovpcbm.h"
#include "methods/prestress/spcb303.h"
#include "methods/prestress/spcb304.h"
#include "platform/report.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using qov::prestress::SaggingTieBeam;
using qov::prestress::SaggingTieShear;
using qov::prestress::StrutColumn;

SaggingTieBeam beam_of(const Pool& v) {
  SaggingTieBeam t;
  t.IB = v.IB, t.IH = v.IH, t.IBF = v.IBF, t.IHF = v.IHF, t.IU = v.IU, t.IA = v.IA;
  t.IAA = v.IAA, t.IAB = v.IAB, t.IAP = v.IAP, t.IC0 = v.IC0, t.IS0 = v.IS0, t.ISS = v.ISS;
  t.KDS = v.KDS, t.KL = v.KL, t.KS = v.KS, t.LH0 = v.LH0, t.L2 = v.L2, t.LX = v.LX;
  t.MGH = v.MGH;
  t.AP = v.AP, t.AS = v.AS, t.ASB = v.ASB, t.SSP = v.SSP, t.THE = v.THE, t.RK = v.RK;
  t.UMU = v.UMU, t.XM0 = v.XM1, t.XM2 = v.XM2, t.XMQ = v.XMQ, t.PLD = v.PLD;
  return t;
}

void store(const SaggingTieBeam& t, Pool& v) {
  v.IB = t.IB, v.IH = t.IH, v.IBF = t.IBF, v.IHF = t.IHF, v.IU = t.IU, v.IA = t.IA;
  v.IAA = t.IAA, v.IAB = t.IAB, v.IAP = t.IAP, v.IC0 = t.IC0, v.IS0 = t.IS0, v.ISS = t.ISS;
  v.KDS = t.KDS, v.KL = t.KL, v.KS = t.KS, v.LH0 = t.LH0, v.L2 = t.L2, v.LX = t.LX;
  v.MGH = t.MGH;
  v.AP = t.AP, v.AS = t.AS, v.ASB = t.ASB, v.SSP = t.SSP, v.THE = t.THE, v.RK = t.RK;
  v.UMU = t.UMU, v.XM1 = t.XM0, v.XM2 = t.XM2, v.XMQ = t.XMQ, v.PLD = t.PLD;
}

SaggingTieShear shear_of(const Pool& v) {
  SaggingTieShear t;
  t.IB = v.IB, t.IH = v.IH, t.IBF = v.IBF, t.IHF = v.IHF, t.IA = v.IA, t.IAA = v.IAA;
  t.IAP = v.IAP, t.IC0 = v.IC0, t.IS0 = v.IS0, t.ISS = v.ISS, t.IDG = v.IDG, t.JS = v.JS;
  t.JZS = v.JZS, t.KEY = v.KKJ, t.LH0 = v.LH0, t.L2 = v.L2;
  t.AP = v.AP, t.SCC = v.SCC;
  return t;
}

void store(const SaggingTieShear& t, Pool& v) {
  v.IB = t.IB, v.IH = t.IH, v.IBF = t.IBF, v.IHF = t.IHF, v.IA = t.IA, v.IAA = t.IAA;
  v.IAP = t.IAP, v.IC0 = t.IC0, v.IS0 = t.IS0, v.ISS = t.ISS, v.IDG = t.IDG, v.JS = t.JS;
  v.JZS = t.JZS, v.KKJ = t.KEY, v.LH0 = t.LH0, v.L2 = t.L2;
  v.AP = t.AP, v.SCC = t.SCC;
}

// Dialog 101 (305-307): the tensioning method is kept in KDZ, l0 in LC.
StrutColumn strut_of(const Pool& v) {
  StrutColumn t;
  t.IA = v.IA, t.IB = v.IB, t.IH = v.IH, t.IC0 = v.IC0, t.IS0 = v.IS0, t.IQH = v.IQH;
  t.ISS = v.ISS, t.KEY = v.KDZ, t.LC = v.LC, t.ISGMP = v.ISGMP;
  t.AS0 = v.AS0, t.ZL = v.ZL, t.XM2 = v.XM2, t.XM1 = v.XM1;
  return t;
}

void store(const StrutColumn& t, Pool& v) {
  v.IA = t.IA, v.IB = t.IB, v.IH = t.IH, v.IC0 = t.IC0, v.IS0 = t.IS0, v.IQH = t.IQH;
  v.ISS = t.ISS, v.KDZ = t.KEY, v.LC = t.LC, v.ISGMP = t.ISGMP;
  v.AS0 = t.AS0, v.ZL = t.ZL, v.XM2 = t.XM2, v.XM1 = t.XM1;
}

}  // namespace

void register_prestress() {
  using namespace qov::prestress;

  // Dialog 107: codes 301 and 303 (GPDLGSPB), 302 (GPDLG302).
  auto spb = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
                Pool& v) {
    SaggingTieBeam t = beam_of(v);
    GPDLGSPB(MODE, LPATH, PATH, sagging_tie_type(CODE), NAME, NERR, t);
    store(t, v);
  };
  hook_routines(301, "GPDLGSPB", spb, "QOVPCBM",
                [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
                  QOVPCBM(rp, CODE, NAME, beam_of(v));
                });
  hook_routines(303, "GPDLGSPB", spb, "SPCB303",
                [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
                  SPCB303(rp, NAME, beam_of(v));
                });
  // The drop of the anchors greyed while the support layout ignores it.
  hook(303).after_change = [](Pool&, const int& CODE) { grey_ignored_drop(sagging_tie_type(CODE)); };
  hook_routines(
      302, "GPDLG302",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        SaggingTieBeam t = beam_of(v);
        GPDLG302(MODE, LPATH, PATH, sagging_tie_type(CODE), NAME, NERR, t);
        store(t, v);
      },
      "QOVB302",
      [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        QOVB302(rp, CODE, NAME, beam_of(v));
      });

  // Dialog 148: code 304.
  hook_routines(
      304, "GPDLGSPV",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        SaggingTieShear t = shear_of(v);
        GPDLGSPV(MODE, LPATH, PATH, sagging_tie_type(CODE), NAME, NERR, t);
        store(t, v);
      },
      "SPCB304",
      [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        SPCB304(rp, NAME, shear_of(v));
      });

  // Dialog 101: code 305.
  hook_routines(
      305, "GPDLG305",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        StrutColumn t = strut_of(v);
        GPDLG305(MODE, LPATH, PATH, CODE, NAME, NERR, t);
        store(t, v);
      },
      "QOV305",
      [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        QOV305(rp, NAME, strut_of(v), NERR);
      });

  // Dialog 101: codes 306 and 307 (GPDLG306).
  auto strut306 = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                     int& NERR, Pool& v) {
    StrutColumn t = strut_of(v);
    GPDLG306(MODE, LPATH, PATH, strut_column_type(CODE), NAME, NERR, t);
    store(t, v);
  };
  hook_routines(306, "GPDLG306", strut306, "QOV306",
                [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
                  QOV306(rp, NAME, strut_of(v));
                });
  hook_routines(307, "GPDLG306", strut306, "QOV307",
                [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
                  QOV307(rp, NAME, strut_of(v));
                });
}

}  // namespace qov::shell
