// The bonded-fibre group's routines in the shell's table of calculation
// types. The pool is read into each routine's input here.
#include "methods/frp/beam_flexure.h"
#include "methods/frp/beam_service.h"
#include "methods/frp/column_wrap.h"
#include "methods/frp/dlg503.h"
#include "methods/frp/dlg507.h"
#include "methods/frp/dlgcv506.h"
#include "methods/frp/dlgs514.h"
#include "methods/frp/gpdlgdcvt.h"
#include "methods/frp/gpdlgf1.h"
#include "methods/frp/gpdlgf2.h"
#include "methods/frp/gpdlg508.h"
#include "methods/frp/gpdlg518.h"
#include "methods/frp/plate_beam.h"
#include "methods/frp/gpdlgzyb.h"
#include "methods/frp/gpdlgxpyr.h"
#include "methods/frp/gpdlgxycz.h"
#include "methods/frp/qov503.h"
#include "methods/frp/qovb502.h"
#include "methods/frp/qovc508.h"
#include "methods/frp/qovc509.h"
#include "methods/frp/qovc510.h"
#include "methods/frp/qovc511.h"
#include "methods/frp/qovbv503.h"
#include "methods/frp/qovc505.h"
#include "methods/frp/qovcp514.h"
#include "methods/frp/qovcv506.h"
#include "methods/frp/qovdefle.h"
#include "methods/frp/qovfbbm.h"
#include "methods/frp/qovpfrp1.h"
#include "methods/frp/qovpfrp2.h"
#include "methods/frp/qovpfrp8.h"
#include "methods/frp/qovxwzyb.h"
#include "methods/frp/qovxpyr.h"
#include "methods/frp/qovxwc.h"
#include "methods/frp/strip_shear.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using frp::Beam608Input;
using frp::AxialRatioInput;
using frp::BeamFlexureInput;
using frp::BeamServiceInput;
using frp::EccentricFrpInput;
using frp::PrestressedPlateInput;
using frp::ColumnDuctilityInput;
using frp::ConfinedColumnInput;
using frp::StripShearInput;
using frp::HoopShearInput;
using frp::WrappedCircleInput;
using frp::WrappedRectangleInput;

// The pool's variables of dialog 104 and of QOVFBBM: the bar grade is the
// pool's ISS, the fibre kind its JSS, the bar rows KGB, the moment at
// strengthening XM1.
BeamFlexureInput beam_flexure_input(const Pool& v) {
  return {.IA = v.IA, .IAB = v.IAB, .IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF,
          .IH1 = v.IH1, .IH2 = v.IH2, .NK = v.NK, .ICS = v.ICS, .IS0 = v.ISS, .ISS = v.JSS,
          .KZY = v.KZY, .KDP = v.KGB, .KDZ = v.KDZ, .LABC = v.LABC, .NF = v.NF, .AS = v.AS,
          .ASB = v.ASB, .XMK = v.XM1, .XM2 = v.XM2, .ERW = v.ERW, .TF = v.TF};
}
void put_beam_flexure_input(const BeamFlexureInput& in, Pool& v) {
  v.IA = in.IA, v.IAB = in.IAB, v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF;
  v.IH1 = in.IH1, v.IH2 = in.IH2, v.NK = in.NK, v.ICS = in.ICS, v.ISS = in.IS0, v.JSS = in.ISS;
  v.KZY = in.KZY, v.KGB = in.KDP, v.KDZ = in.KDZ, v.LABC = in.LABC, v.NF = in.NF, v.AS = in.AS;
  v.ASB = in.ASB, v.XM1 = in.XMK, v.XM2 = in.XM2, v.ERW = in.ERW, v.TF = in.TF;
}

// The pool's variables of dialog 161 and QOVB502: the environment is the
// pool's JHJ, the negative-moment flag its KZY.
Beam608Input beam608_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA, .IAB = v.IAB,
          .ICS = v.ICS, .IS0 = v.IS0, .ISS = v.ISS, .IHJ = v.JHJ, .KDZ = v.KDZ, .LABC = v.LABC,
          .KNE = v.KZY, .JBF = v.JBF, .LF = v.LF, .AS = v.AS, .ASB = v.ASB, .XMK = v.XMK,
          .TF = v.TF};
}
void put_beam608_input(const Beam608Input& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA, v.IAB = in.IAB;
  v.ICS = in.ICS, v.IS0 = in.IS0, v.ISS = in.ISS, v.JHJ = in.IHJ, v.KDZ = in.KDZ;
  v.LABC = in.LABC, v.KZY = in.KNE, v.JBF = in.JBF, v.LF = in.LF, v.AS = in.AS, v.ASB = in.ASB;
  v.XMK = in.XMK, v.TF = in.TF;
}

// The pool's variables of dialogs 162 and 163: Mq (Mq1) is the pool's XM1,
// Mq2 its XM2.
BeamServiceInput beam_service_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .KBF = v.KBF, .IA = v.IA, .ICS = v.ICS, .IC = v.IC,
          .ISS = v.ISS, .JBF = v.JBF, .AS = v.AS, .DEQ = v.DEQ, .ES = v.ES, .HF = v.HF, .HFB = v.HFB,
          .TF = v.TF, .Mq = v.XM1, .Mq2 = v.XM2};
}
void put_beam_service_input(const BeamServiceInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.KBF = in.KBF, v.IA = in.IA, v.ICS = in.ICS;
  v.IC = in.IC, v.ISS = in.ISS, v.JBF = in.JBF, v.AS = in.AS, v.DEQ = in.DEQ, v.ES = in.ES;
  v.HF = in.HF, v.HFB = in.HFB, v.TF = in.TF, v.XM1 = in.Mq, v.XM2 = in.Mq2;
}

// The pool's variables of dialogs 115 and 166 (506 keeps its environment
// in KZY, the names line's IHJ).
StripShearInput strip_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IT = v.IT, .IA = v.IA, .IC0 = v.IC0, .IS0 = v.IS0, .ISS = v.ISS,
          .IDG = v.IDG, .JS = v.JS, .JZS = v.JZS, .JIZONG = v.JIZONG, .KDZ = v.KDZ, .KGB = v.KGB,
          .KZY = v.KZY, .IGM = v.IGM, .KKJ = v.KKJ, .LABC = v.LABC, .LDIS = v.LDIS, .V = v.V,
          .VI = v.VI};
}
void put_strip_shear_input(const StripShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IT = in.IT, v.IA = in.IA, v.IC0 = in.IC0, v.IS0 = in.IS0;
  v.ISS = in.ISS, v.IDG = in.IDG, v.JS = in.JS, v.JZS = in.JZS, v.JIZONG = in.JIZONG;
  v.KDZ = in.KDZ, v.KGB = in.KGB, v.KZY = in.KZY, v.IGM = in.IGM, v.KKJ = in.KKJ;
  v.LABC = in.LABC, v.LDIS = in.LDIS, v.V = in.V, v.VI = in.VI;
}

// The pool's variables of dialogs 141 and 164: the bar grade is the pool's
// ISS, the plate kind its JSS, the anchor or environment KKJ, the
// temperature difference KDZ, Ld LF, the tensioned length LH0, Af AP,
// sigma_con/ffk PBR, MG1k XM1 and Mq XM2.
PrestressedPlateInput prestressed_plate_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA, .IAA = v.IAA,
          .IAB = v.IAB, .IC = v.IC, .ICS = v.ICS, .IS0 = v.ISS, .ISS = v.JSS, .KEY = v.KKJ,
          .KDT = v.KDZ, .KCF = v.KCF, .KZY = v.KZY, .LC = v.LC, .LD = v.LF, .LT = v.LH0,
          .AS = v.AS, .ASB = v.ASB, .AF = v.AP, .DEQ = v.DEQ, .PSI = v.PBR, .TF = v.TF,
          .XMK = v.XMK, .XM1 = v.XM1, .XMQ = v.XM2};
}
void put_prestressed_plate_input(const PrestressedPlateInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA, v.IAA = in.IAA;
  v.IAB = in.IAB, v.IC = in.IC, v.ICS = in.ICS, v.ISS = in.IS0, v.JSS = in.ISS, v.KKJ = in.KEY;
  v.KDZ = in.KDT, v.KCF = in.KCF, v.KZY = in.KZY, v.LC = in.LC, v.LF = in.LD, v.LH0 = in.LT;
  v.AS = in.AS, v.ASB = in.ASB, v.AP = in.AF, v.DEQ = in.DEQ, v.PBR = in.PSI, v.TF = in.TF;
  v.XMK = in.XMK, v.XM1 = in.XM1, v.XM2 = in.XMQ;
}

// The pool's variables of dialogs 117 and 119: the fibre kind is the pool's
// ISS; for 510 Mn is its XM1 and Mm its XM2, for 511 Mn/Mm its ASB and Af its
// XM2, for 512 A's0 its ASB and M its XM2, for 513 A's0 its ASB, Af its E0A
// and e0 its E0.
EccentricFrpInput eccentric_frp_input(const Pool& v, int code) {
  return {.IA = v.IA, .IB = v.IB, .IH = v.IH, .IC0 = v.IC0, .IS0 = v.IS0, .KZY = v.KZY, .IFB = v.ISS,
          .KDZ = v.KDZ, .LABC = v.LABC, .LH0 = v.LH0, .AS0 = v.AS0, .ASB = code == 510 ? v.XM1 : v.ASB,
          .E0 = code == 513 ? v.E0A : v.XM2, .ZL = code == 513 ? v.E0 : v.ZL};
}
void put_eccentric_frp_input(const EccentricFrpInput& in, Pool& v, int code) {
  v.IA = in.IA, v.IB = in.IB, v.IH = in.IH, v.IC0 = in.IC0, v.IS0 = in.IS0, v.KZY = in.KZY;
  v.ISS = in.IFB, v.KDZ = in.KDZ, v.LABC = in.LABC, v.LH0 = in.LH0, v.AS0 = in.AS0;
  (code == 510 ? v.XM1 : v.ASB) = in.ASB;
  (code == 513 ? v.E0A : v.XM2) = in.E0;
  (code == 513 ? v.E0 : v.ZL) = in.ZL;
}

// The pool's variables of dialog 122 and QOVC505: fcu is the pool's IC0,
// the bar grade its ISS, Ef its IEF, the layers its NH.
ConfinedColumnInput confined_column_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IRS = v.IRS, .IC0 = v.IC0, .ISS = v.ISS, .IEF = v.IEF,
          .LH0 = v.LH0, .NH = v.NH, .ASB = v.ASB, .EPSF = v.EPSF, .TF = v.TF};
}
void put_confined_column_input(const ConfinedColumnInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IRS = in.IRS, v.IC0 = in.IC0, v.ISS = in.ISS, v.IEF = in.IEF;
  v.LH0 = in.LH0, v.NH = in.NH, v.ASB = in.ASB, v.EPSF = in.EPSF, v.TF = in.TF;
}

// The pool's variables of dialog 112, QOVCP514 and QOVCP516: the cover is
// the pool's IA, the strip width IBF, the corner treatment JFF, the fibre
// JSS, the flag KZY, the layer thickness TT.
ColumnDuctilityInput column_ductility_input(const Pool& v) {
  return {.IA = v.IA, .IB = v.IB, .IBF = v.IBF, .ID = v.ID, .IH = v.IH, .IRS = v.IRS, .ISS = v.ISS,
          .JFF = v.JFF, .JS = v.JS, .JSS = v.JSS, .NF = v.NF, .NB = v.NB, .NH = v.NH, .KZY = v.KZY,
          .RHOV = v.RHOV, .TT = v.TT};
}
void put_column_ductility_input(const ColumnDuctilityInput& in, Pool& v) {
  v.IA = in.IA, v.IB = in.IB, v.IBF = in.IBF, v.ID = in.ID, v.IH = in.IH, v.IRS = in.IRS;
  v.ISS = in.ISS, v.JFF = in.JFF, v.JS = in.JS, v.JSS = in.JSS, v.NF = in.NF, v.NB = in.NB;
  v.NH = in.NH, v.KZY = in.KZY, v.RHOV = in.RHOV, v.TT = in.TT;
}

// The pool's variables of dialog 157 and QOVXWZYB (l0 is the pool's LH0).
AxialRatioInput axial_ratio_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .ICS = v.ICS, .ISS = v.ISS, .JHJ = v.JHJ, .JJG = v.JJG, .JWF = v.JWF,
          .JSF = v.JSF, .JXW = v.JXW, .IRS = v.IRS, .LH0 = v.LH0, .TF = v.TF, .ZL = v.ZL};
}
void put_axial_ratio_input(const AxialRatioInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.ICS = in.ICS, v.ISS = in.ISS, v.JHJ = in.JHJ, v.JJG = in.JJG;
  v.JWF = in.JWF, v.JSF = in.JSF, v.JXW = in.JXW, v.IRS = in.IRS, v.LH0 = in.LH0, v.TF = in.TF;
  v.ZL = in.ZL;
}

// The pool's variables of dialog 131 and QOVCV506: the stirrup grade is the
// pool's JSS, the fibre kind its ISS, N its ZL and V (509: Af/sf) its XM2.
HoopShearInput hoop_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IA = v.IA, .ICS = v.ICS, .IDG = v.IDG, .JSS = v.JSS, .ISS = v.ISS,
          .JZS = v.JZS, .JS = v.JS, .LH0 = v.LH0, .KDZ = v.KDZ, .KZY = v.KZY, .LABC = v.LABC,
          .ZL = v.ZL, .XM2 = v.XM2};
}
void put_hoop_shear_input(const HoopShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IA = in.IA, v.ICS = in.ICS, v.IDG = in.IDG, v.JSS = in.JSS;
  v.ISS = in.ISS, v.JZS = in.JZS, v.JS = in.JS, v.LH0 = in.LH0, v.KDZ = in.KDZ, v.KZY = in.KZY;
  v.LABC = in.LABC, v.ZL = in.ZL, v.XM2 = in.XM2;
}

// The pool's variables of dialog 160 and QOVXPYR: lc is the pool's LH0, the
// moment N e0 that the calculation leaves its XM2.
WrappedRectangleInput wrapped_rectangle_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IA = v.IA, .ICS = v.ICS, .ISS = v.ISS, .JHJ = v.JHJ, .JFF = v.JFF,
          .JXW = v.JXW, .IRS = v.IRS, .KDZ = v.KDZ, .LO = v.LH0, .AS = v.AS, .TF = v.TF, .ZL = v.ZL,
          .XMU = v.XM2};
}
void put_wrapped_rectangle_input(const WrappedRectangleInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IA = in.IA, v.ICS = in.ICS, v.ISS = in.ISS, v.JHJ = in.JHJ;
  v.JFF = in.JFF, v.JXW = in.JXW, v.IRS = in.IRS, v.KDZ = in.KDZ, v.LH0 = in.LO;
  v.AS = in.AS, v.TF = in.TF, v.ZL = in.ZL, v.XM2 = in.XMU;
}

// The pool's variables of dialog 158 and QOVXWC: Mm is the pool's XM2; the
// end eccentricities IE1 and IE2 no dialog sets.
WrappedCircleInput wrapped_circle_input(const Pool& v) {
  return {.IA = v.IA, .IH = v.IH, .ICS = v.ICS, .ISS = v.ISS, .JHJ = v.JHJ, .JXW = v.JXW, .KDZ = v.KDZ,
          .LH0 = v.LH0, .IE1 = v.IE1, .IE2 = v.IE2, .AS = v.AS, .TF = v.TF, .XM = v.XM2, .ZL = v.ZL};
}
void put_wrapped_circle_input(const WrappedCircleInput& in, Pool& v) {
  v.IA = in.IA, v.IH = in.IH, v.ICS = in.ICS, v.ISS = in.ISS, v.JHJ = in.JHJ, v.JXW = in.JXW;
  v.KDZ = in.KDZ, v.LH0 = in.LH0, v.AS = in.AS, v.TF = in.TF, v.XM2 = in.XM, v.ZL = in.ZL;
}

}  // namespace

void register_frp() {
  using namespace qov::frp;

  auto dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                   int& NERR, Pool& v) {
    BeamFlexureInput in = beam_flexure_input(v);
    GPDLGF1(MODE, LPATH, PATH, beam_flexure_type(CODE), NAME, in, NERR);
    put_beam_flexure_input(in, v);
  };
  hook_routines(501, "GPDLGF1", dialog, "QOVFBBM",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  BeamFlexureInput in = beam_flexure_input(v);
                  QOVFBBM(rp, TensionLayer::FibreSheet, CODE, NAME, in);
                  put_beam_flexure_input(in, v);
                });
  // The hollow-core slab of 520: its dialog 155 (GPDLGS4K) is hooked by the
  // bonded-steel group and fills the same pool variables that
  // beam_flexure_input reads (h1, h2 and the holes in IH1, IH2 and NK, the
  // grades in ICS and ISS, the fibre kind in JSS, M0k in XM1). The slab is
  // given one row of bars; the pool's own bar rows stay as they are.
  TypeRow& row520 = hook(520);
  row520.calc_hooked = "QOVFBBM";
  row520.calc_routine = [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
    BeamFlexureInput in = beam_flexure_input(v);
    in.KDP = 1;
    QOVFBBM(rp, TensionLayer::SlabSheet, CODE, NAME, in);
    const int rows = v.KGB;
    put_beam_flexure_input(in, v);
    v.KGB = rows;
  };
  hook_routines(518, "GPDLGF1", dialog, "QOVPFRP1",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  BeamFlexureInput in = beam_flexure_input(v);
                  QOVPFRP1(rp, CODE, NAME, in);
                  put_beam_flexure_input(in, v);
                });
  hook_routines(
      502, "GPDLGF2",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        Beam608Input in = beam608_input(v);
        GPDLGF2(MODE, LPATH, PATH, CODE, NAME, in, NERR);
        put_beam608_input(in, v);
      },
      "QOVB502",
      [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
        QOVB502(rp, CODE, NAME, beam608_input(v));
      });

  auto service_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                           int& NERR, Pool& v) {
    BeamServiceInput in = beam_service_input(v);
    GPDLGDCVT(MODE, LPATH, PATH, beam_service_type(CODE), NAME, in, NERR);
    put_beam_service_input(in, v);
  };
  hook_routines(503, "GPDLGDCVT", service_dialog, "QOV503",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOV503(rp, NAME, beam_service_input(v));
                });
  hook_routines(504, "GPDLGDCVT", service_dialog, "QOVDEFLE",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVDEFLE(rp, NAME, beam_service_input(v));
                });
  for (int code : {505, 506})
    hook_routines(
        code, "DLG503",
        [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
           Pool& v) {
          StripShearInput in = strip_shear_input(v);
          DLG503(MODE, LPATH, PATH, strip_shear_type(CODE), NAME, in, NERR);
          put_strip_shear_input(in, v);
        },
        "QOVBV503",
        [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
          QOVBV503(rp, strip_shear_type(CODE), NAME, strip_shear_input(v));
        });
  auto plate_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                         int& NERR, Pool& v) {
    PrestressedPlateInput in = prestressed_plate_input(v);
    GPDLG518(MODE, LPATH, PATH, prestressed_plate_type(CODE), NAME, in, NERR);
    put_prestressed_plate_input(in, v);
  };
  hook_routines(519, "GPDLG518", plate_dialog, "QOVPFRP2",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVPFRP2(rp, CODE, NAME, prestressed_plate_input(v));
                });
  hook_routines(522, "GPDLG518", plate_dialog, "QOVPFRP8",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVPFRP8(rp, CODE, NAME, prestressed_plate_input(v));
                });
  auto eccentric_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                             int& NERR, Pool& v) {
    EccentricFrpInput in = eccentric_frp_input(v, CODE);
    GPDLG508(MODE, LPATH, PATH, eccentric_frp_type(CODE), NAME, in, NERR);
    put_eccentric_frp_input(in, v, CODE);
  };
  hook_routines(510, "GPDLG508", eccentric_dialog, "QOVC508",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVC508(rp, NAME, eccentric_frp_input(v, CODE));
                });
  hook_routines(511, "GPDLG508", eccentric_dialog, "QOVC509",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  EccentricFrpInput in = eccentric_frp_input(v, CODE);
                  QOVC509(rp, NAME, in);
                  put_eccentric_frp_input(in, v, CODE);
                });
  hook_routines(512, "GPDLG508", eccentric_dialog, "QOVC510",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVC510(rp, NAME, eccentric_frp_input(v, CODE));
                });
  hook_routines(513, "GPDLG508", eccentric_dialog, "QOVC511",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  EccentricFrpInput in = eccentric_frp_input(v, CODE);
                  QOVC511(rp, NAME, in);
                  put_eccentric_frp_input(in, v, CODE);
                });
  hook_routines(
      507, "DLG507",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        ConfinedColumnInput in = confined_column_input(v);
        DLG507(MODE, LPATH, PATH, NAME, NERR, in);
        put_confined_column_input(in, v);
      },
      "QOVC505",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVC505(rp, NAME, confined_column_input(v));
      });
  auto ductility_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                             int& NERR, Pool& v) {
    ColumnDuctilityInput in = column_ductility_input(v);
    DLGS514(MODE, LPATH, PATH, column_ductility_type(CODE), NAME, NERR, in);
    put_column_ductility_input(in, v);
  };
  hook_routines(516, "DLGS514", ductility_dialog, "QOVCP514",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVCP514(rp, NAME, column_ductility_input(v));
                });
  hook_routines(517, "DLGS514", ductility_dialog, "QOVCP516",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVCP516(rp, NAME, column_ductility_input(v));
                });
  hook_routines(
      521, "GPDLGZYB",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        AxialRatioInput in = axial_ratio_input(v);
        GPDLGZYB(MODE, LPATH, PATH, NAME, NERR, in);
        put_axial_ratio_input(in, v);
      },
      "QOVXWZYB",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVXWZYB(rp, NAME, axial_ratio_input(v));
      });
  for (int code : {508, 509})
    hook_routines(
        code, "DLGCV506",
        [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
           Pool& v) {
          HoopShearInput in = hoop_shear_input(v);
          DLGCV506(MODE, LPATH, PATH, hoop_shear_type(CODE), NAME, NERR, in);
          put_hoop_shear_input(in, v);
        },
        "QOVCV506",
        [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
          QOVCV506(rp, hoop_shear_type(CODE), NAME, hoop_shear_input(v));
        });
  hook_routines(
      515, "GPDLGXPYR",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        WrappedRectangleInput in = wrapped_rectangle_input(v);
        GPDLGXPYR(MODE, LPATH, PATH, NAME, NERR, in);
        put_wrapped_rectangle_input(in, v);
      },
      "QOVXPYR",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        WrappedRectangleInput in = wrapped_rectangle_input(v);
        QOVXPYR(rp, NAME, in);
        put_wrapped_rectangle_input(in, v);
      });
  hook_routines(
      514, "GPDLGXYCZ",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        WrappedCircleInput in = wrapped_circle_input(v);
        GPDLGXYCZ(MODE, LPATH, PATH, NAME, NERR, in);
        put_wrapped_circle_input(in, v);
      },
      "QOVXWC",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        WrappedCircleInput in = wrapped_circle_input(v);
        QOVXWC(rp, NAME, in);
        put_wrapped_circle_input(in, v);
      });
}

}  // namespace qov::shell
