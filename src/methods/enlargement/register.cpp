// The section-enlargement group's routines in the shell's table of
// calculation types. The pool is read into each routine's input here.
#include "methods/enlargement/axial_column.h"
#include "methods/enlargement/beam_shear.h"
#include "methods/enlargement/beam_flexure.h"
#include "methods/enlargement/chara.h"
#include "methods/enlargement/column_enlargement.h"
#include "methods/enlargement/column_shear.h"
#include "methods/enlargement/circular_enlargement.h"
#include "methods/enlargement/gpdcczd.h"
#include "methods/enlargement/gpdlg115.h"
#include "methods/enlargement/gpdlg116.h"
#include "methods/enlargement/gpdlgbyz.h"
#include "methods/enlargement/gpdlgsmn.h"
#include "methods/enlargement/gpdlgsbv.h"
#include "methods/enlargement/gpdlgsen.h"
#include "methods/enlargement/gpdlgszb.h"
#include "methods/enlargement/gpdlgzcs.h"
#include "methods/enlargement/one_sided_column.h"
#include "methods/enlargement/gpdlgzzv.h"
#include "methods/enlargement/gpdwvc.h"
#include "methods/enlargement/gpdlgzdz.h"
#include "methods/enlargement/qovb103.h"
#include "methods/enlargement/qovb107.h"
#include "methods/enlargement/qovbv104.h"
#include "methods/enlargement/qovbv105.h"
#include "methods/enlargement/qov0206.h"
#include "methods/enlargement/qovc0116.h"
#include "methods/enlargement/qovcczd.h"
#include "methods/enlargement/qovbyz.h"
#include "methods/enlargement/qoven.h"
#include "methods/enlargement/qoven204.h"
#include "methods/enlargement/qovcv113.h"
#include "methods/enlargement/qovrpjd.h"
#include "methods/enlargement/qovrpjsn.h"
#include "methods/enlargement/qovzdcc.h"
#include "methods/enlargement/qovzdz.h"
#include "methods/enlargement/qovzhbm.h"
#include "methods/enlargement/qovzhcf.h"
#include "methods/enlargement/revozez.h"
#include "methods/enlargement/replaced_column.h"
#include "methods/enlargement/shear_wall.h"
#include "methods/enlargement/wugwvc.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using enlargement::BeamShearInput;
using enlargement::BeamShearType;
using enlargement::beam_shear_type;

// The pool's variables of dialog 106 (the existing stirrup diameter is the
// pool's JG) and back.
BeamShearInput beam_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH0 = v.IH0, .IH01 = v.IH01, .IA = v.IA, .IB2 = v.IB2, .IT = v.IT,
          .IC0 = v.IC0, .ICS = v.ICS, .IS0 = v.IS0, .ISS = v.ISS, .IDG = v.JG, .JZS = v.JZS,
          .JS = v.JS, .JIZONG = v.JIZONG, .KDZ = v.KDZ, .KGB = v.KGB, .LABC = v.LABC,
          .LDIS = v.LDIS, .V = v.V};
}
void put_beam_shear_input(const BeamShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH0 = in.IH0, v.IH01 = in.IH01, v.IA = in.IA, v.IB2 = in.IB2, v.IT = in.IT;
  v.IC0 = in.IC0, v.ICS = in.ICS, v.IS0 = in.IS0, v.ISS = in.ISS, v.JG = in.IDG, v.JZS = in.JZS;
  v.JS = in.JS, v.JIZONG = in.JIZONG, v.KDZ = in.KDZ, v.KGB = in.KGB, v.LABC = in.LABC;
  v.LDIS = in.LDIS, v.V = in.V;
}

// A calculation routine of dialog 106 on the pool's input; what it changes
// (h0 found by 103) goes back to the pool.
template <typename Routine>
CalcRoutine beam_shear_calc(Routine routine) {
  return [routine](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
    BeamShearInput in = beam_shear_input(v);
    routine(rp, CODE, NAME, in);
    put_beam_shear_input(in, v);
  };
}

// The pool's variables of dialog 102 (M0k is the pool's XM1, M or the added
// bars XM2) and back.
enlargement::TensionEnlargementInput tension_enlargement_input(const Pool& v) {
  return {.IB = v.IB, .IH01 = v.IH01, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA,
          .IAB = v.IAB, .KDZ = v.KDZ, .LABC = v.LABC, .IC0 = v.IC0, .IS0 = v.IS0, .ISS = v.ISS,
          .ASB = v.ASB, .AS0 = v.AS0, .XM0 = v.XM1, .XM = v.XM2};
}
void put_tension_enlargement_input(const enlargement::TensionEnlargementInput& in, Pool& v) {
  v.IB = in.IB, v.IH01 = in.IH01, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA;
  v.IAB = in.IAB, v.KDZ = in.KDZ, v.LABC = in.LABC, v.IC0 = in.IC0, v.IS0 = in.IS0;
  v.ISS = in.ISS, v.ASB = in.ASB, v.AS0 = in.AS0, v.XM1 = in.XM0, v.XM2 = in.XM;
}

// The pool's variables of dialog 108 and back.
enlargement::ReplacedZoneInput replaced_zone_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IA = v.IA, .IAB = v.IAB,
          .IHN = v.IHN, .IC0 = v.IC0, .ICS = v.ICS, .IS0 = v.IS0, .AS = v.AS, .ASB = v.ASB,
          .XM2 = v.XM2};
}
void put_replaced_zone_input(const enlargement::ReplacedZoneInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IA = in.IA, v.IAB = in.IAB;
  v.IHN = in.IHN, v.IC0 = in.IC0, v.ICS = in.ICS, v.IS0 = in.IS0, v.AS = in.AS;
  v.ASB = in.ASB, v.XM2 = in.XM2;
}

// The pool's variables of dialog 156 and back.
enlargement::CompressionLayerInput compression_layer_input(const Pool& v) {
  return {.IB = v.IB, .IH1 = v.IH1, .IDH = v.IDH, .IA = v.IA, .IAB = v.IAB, .IC0 = v.IC0,
          .ICS = v.ICS, .IS0 = v.IS0, .ISS = v.ISS, .JSS = v.JSS, .JG = v.JG, .JS = v.JS,
          .JZS = v.JZS, .AS0 = v.AS0, .ASB = v.ASB};
}
void put_compression_layer_input(const enlargement::CompressionLayerInput& in, Pool& v) {
  v.IB = in.IB, v.IH1 = in.IH1, v.IDH = in.IDH, v.IA = in.IA, v.IAB = in.IAB, v.IC0 = in.IC0;
  v.ICS = in.ICS, v.IS0 = in.IS0, v.ISS = in.ISS, v.JSS = in.JSS, v.JG = in.JG, v.JS = in.JS;
  v.JZS = in.JZS, v.AS0 = in.AS0, v.ASB = in.ASB;
}

// The pool's variables of dialog 105 (d is the pool's IAB; N or e0 ZL, Mm or
// Mn/Mm XM2, Mn or A's XM1) and back.
enlargement::EccentricColumnInput eccentric_column_input(const Pool& v) {
  return {.IAB = v.IAB, .IA = v.IA, .IB1 = v.IB1, .IB = v.IB, .IH1 = v.IH1, .IH = v.IH,
          .IC0 = v.IC0, .ICS = v.ICS, .IS0 = v.IS0, .ISS = v.ISS, .KDZ = v.KDZ, .LABC = v.LABC,
          .LC = v.LC, .AS0 = v.AS0, .AS0B = v.AS0B, .AS = v.AS, .ZL = v.ZL, .XM2 = v.XM2,
          .XM1 = v.XM1};
}
void put_eccentric_column_input(const enlargement::EccentricColumnInput& in, Pool& v) {
  v.IAB = in.IAB, v.IA = in.IA, v.IB1 = in.IB1, v.IB = in.IB, v.IH1 = in.IH1, v.IH = in.IH;
  v.IC0 = in.IC0, v.ICS = in.ICS, v.IS0 = in.IS0, v.ISS = in.ISS, v.KDZ = in.KDZ;
  v.LABC = in.LABC, v.LC = in.LC, v.AS0 = in.AS0, v.AS0B = in.AS0B, v.AS = in.AS;
  v.ZL = in.ZL, v.XM2 = in.XM2, v.XM1 = in.XM1;
}

// Dialog 105: eccentric columns enlarged on their sides.
void register_eccentric_columns() {
  using namespace qov::enlargement;
  auto dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                   int& NERR, Pool& v) {
    EccentricColumnInput in = eccentric_column_input(v);
    GPDLGSMN(MODE, LPATH, PATH, eccentric_column_type(CODE), NAME, in, NERR);
    put_eccentric_column_input(in, v);
  };
  hook_routines(110, "GPDLGSMN", dialog, "QOVRPJD",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVRPJD(rp, NAME, eccentric_column_input(v));
                });
  hook_routines(111, "GPDLGSMN", dialog, "QOVRPJSN",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVRPJSN(rp, NAME, eccentric_column_input(v));
                });
  hook_routines(112, "GPDLGSMN", dialog, "QOVZDCC",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVZDCC(rp, NAME, eccentric_column_input(v));
                });
}

// The pool's variables of dialog 123 (the covers c0 and c are the pool's IAB
// and IA, the legs NH and NV its NB and NH) and back.
enlargement::ColumnRatioInput column_ratio_input(const Pool& v) {
  return {.IA0 = v.IAB, .IA = v.IA, .IB1 = v.IB1, .IH1 = v.IH1, .IB = v.IB, .IH = v.IH,
          .IDG = v.IDG, .IS0 = v.IS0, .JDG = v.JDG, .ISS = v.ISS, .NH = v.NB, .NV = v.NH,
          .AS0 = v.AS0, .AS = v.AS};
}
void put_column_ratio_input(const enlargement::ColumnRatioInput& in, Pool& v) {
  v.IAB = in.IA0, v.IA = in.IA, v.IB1 = in.IB1, v.IH1 = in.IH1, v.IB = in.IB, v.IH = in.IH;
  v.IDG = in.IDG, v.IS0 = in.IS0, v.JDG = in.JDG, v.ISS = in.ISS, v.NB = in.NH, v.NH = in.NV;
  v.AS0 = in.AS0, v.AS = in.AS;
}

void register_column_ratios() {
  using namespace qov::enlargement;
  hook_routines(
      115, "GPDLG115",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        ColumnRatioInput in = column_ratio_input(v);
        GPDLG115(MODE, LPATH, PATH, CODE, NAME, in, NERR);
        put_column_ratio_input(in, v);
      },
      "CHARA",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        CHARA(rp, NAME, column_ratio_input(v));
      });
}

// The pool's variables of dialog 138 (a0 is the pool's IAB, Hn its LC, d1
// and d2 its IDG and JDG, s1 and s2 its JS0 and JS1, Delta N its XM2) and
// back.
enlargement::ColumnShearInput column_shear_input(const Pool& v) {
  return {.IAB = v.IAB, .IA = v.IA, .IB1 = v.IB1, .IB2 = v.IB2, .IH1 = v.IH1, .IH2 = v.IH2,
          .IC0 = v.IC0, .ICS = v.ICS, .IS0 = v.IS0, .ISS = v.ISS, .KDZ = v.KDZ, .LABC = v.LABC,
          .LC = v.LC, .IDG = v.IDG, .JDG = v.JDG, .JZS = v.JZS, .JS0 = v.JS0, .JS1 = v.JS1,
          .ZL = v.ZL, .XM2 = v.XM2, .V = v.V};
}
void put_column_shear_input(const enlargement::ColumnShearInput& in, Pool& v) {
  v.IAB = in.IAB, v.IA = in.IA, v.IB1 = in.IB1, v.IB2 = in.IB2, v.IH1 = in.IH1, v.IH2 = in.IH2;
  v.IC0 = in.IC0, v.ICS = in.ICS, v.IS0 = in.IS0, v.ISS = in.ISS, v.KDZ = in.KDZ;
  v.LABC = in.LABC, v.LC = in.LC, v.IDG = in.IDG, v.JDG = in.JDG, v.JZS = in.JZS;
  v.JS0 = in.JS0, v.JS1 = in.JS1, v.ZL = in.ZL, v.XM2 = in.XM2, v.V = in.V;
}

// Dialog 138: shear of columns enlarged by a jacket.
void register_column_shear() {
  using namespace qov::enlargement;
  for (int code : {113, 114, 121})
    hook_routines(
        code, "GPDLGZZV",
        [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
           Pool& v) {
          ColumnShearInput in = column_shear_input(v);
          GPDLGZZV(MODE, LPATH, PATH, column_shear_type(CODE), NAME, in, NERR);
          put_column_shear_input(in, v);
        },
        "QOVCV113",
        [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
          QOVCV113(rp, column_shear_type(CODE), NAME, column_shear_input(v));
        });
}

// The pool's variables of dialog 152 (t is the pool's IT, V its VW, M its
// XM2) and back.
enlargement::ShearWallInput shear_wall_input(const Pool& v) {
  return {.IA = v.IA, .IB = v.IB, .IH = v.IH, .IBF = v.IBF, .IHF = v.IHF, .IBB = v.IBB,
          .IBT = v.IT, .IHB = v.IHB, .IC0 = v.IC0, .ICS = v.ICS, .ISS = v.ISS, .JSS = v.JSS,
          .IDG = v.IDG, .IDG1 = v.IDG1, .JS = v.JS, .JS1 = v.JS1, .KDZ = v.KDZ, .LABC = v.LABC,
          .MZS = v.MZS, .MZ1 = v.MZ1, .SCV = v.SCV, .ZL = v.ZL, .V = v.VW, .M = v.XM2};
}
void put_shear_wall_input(const enlargement::ShearWallInput& in, Pool& v) {
  v.IA = in.IA, v.IB = in.IB, v.IH = in.IH, v.IBF = in.IBF, v.IHF = in.IHF, v.IBB = in.IBB;
  v.IT = in.IBT, v.IHB = in.IHB, v.IC0 = in.IC0, v.ICS = in.ICS, v.ISS = in.ISS, v.JSS = in.JSS;
  v.IDG = in.IDG, v.IDG1 = in.IDG1, v.JS = in.JS, v.JS1 = in.JS1, v.KDZ = in.KDZ;
  v.LABC = in.LABC, v.MZS = in.MZS, v.MZ1 = in.MZ1, v.SCV = in.SCV, v.ZL = in.ZL;
  v.VW = in.V, v.XM2 = in.M;
}

// Dialog 152: a shear wall thickened on its faces. The calculation raises a
// factor SCV below 1 to 1 in the pool.
void register_shear_wall() {
  using namespace qov::enlargement;
  hook_routines(
      118, "GPDWVC",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        ShearWallInput in = shear_wall_input(v);
        GPDWVC(MODE, LPATH, PATH, NAME, in, NERR);
        put_shear_wall_input(in, v);
      },
      "WUGWVC",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        ShearWallInput in = shear_wall_input(v);
        WUGWVC(rp, NAME, in);
        put_shear_wall_input(in, v);
      });
}

// The pool's variables of dialog 130 (N is the pool's ZL, Mm its XM2, Mn its
// XM1) and back.
enlargement::ReplacedColumnInput replaced_column_input(const Pool& v) {
  return {.IA = v.IA, .IB = v.IB, .IH = v.IH, .IHN = v.IHN, .IC0 = v.IC0, .ICS = v.ICS,
          .ISS = v.ISS, .LC = v.LC, .AS = v.AS, .ASB = v.ASB, .ZL = v.ZL, .XM2 = v.XM2,
          .XM1 = v.XM1};
}
void put_replaced_column_input(const enlargement::ReplacedColumnInput& in, Pool& v) {
  v.IA = in.IA, v.IB = in.IB, v.IH = in.IH, v.IHN = in.IHN, v.IC0 = in.IC0, v.ICS = in.ICS;
  v.ISS = in.ISS, v.LC = in.LC, v.AS = in.AS, v.ASB = in.ASB, v.ZL = in.ZL, v.XM2 = in.XM2;
  v.XM1 = in.XM1;
}

// Dialogs 130 and 128: the concrete replacement of an eccentric column,
// design and check.
void register_replaced_columns() {
  using namespace qov::enlargement;
  hook_routines(
      204, "GPDLGSEN",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        ReplacedColumnInput in = replaced_column_input(v);
        GPDLGSEN(MODE, LPATH, PATH, replaced_column_type(CODE), NAME, in, NERR);
        put_replaced_column_input(in, v);
      },
      "QOVEN204",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVEN204(rp, NAME, replaced_column_input(v));
      });
  // 205 keeps e0 in the pool's E0 and Mn/Mm in its ZL.
  auto check_input = [](const Pool& v) {
    ReplacedColumnInput in = replaced_column_input(v);
    in.ZL = v.E0, in.XM2 = v.ZL;
    return in;
  };
  hook_routines(
      205, "GPDLGSEN",
      [check_input](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                    int& NERR, Pool& v) {
        ReplacedColumnInput in = check_input(v);
        GPDLGSEN(MODE, LPATH, PATH, replaced_column_type(CODE), NAME, in, NERR);
        const float e0 = in.ZL, ratio = in.XM2, XM2 = v.XM2;
        put_replaced_column_input(in, v);
        v.E0 = e0, v.ZL = ratio, v.XM2 = XM2;
      },
      "QOVEN",
      [check_input](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVEN(rp, NAME, check_input(v));
      });
}

void register_beam_flexure() {
  using namespace qov::enlargement;
  for (int code : {101, 102})
    hook_routines(
        code, "GPDLGZDZ",
        [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
           Pool& v) {
          TensionEnlargementInput in = tension_enlargement_input(v);
          GPDLGZDZ(MODE, LPATH, PATH, CODE, NAME, in, NERR);
          put_tension_enlargement_input(in, v);
        },
        "QOVZDZ",
        [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
          QOVZDZ(rp, CODE, NAME, tension_enlargement_input(v));
        });

  hook_routines(
      119, "GPDLGBYZ",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        CompressionLayerInput in = compression_layer_input(v);
        GPDLGBYZ(MODE, LPATH, PATH, CODE, NAME, in, NERR);
        put_compression_layer_input(in, v);
      },
      "QOVBYZ",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVBYZ(rp, NAME, compression_layer_input(v));
      });

  auto replaced_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE,
                            std::string& NAME, int& NERR, Pool& v) {
    ReplacedZoneInput in = replaced_zone_input(v);
    GPDLGSZB(MODE, LPATH, PATH, CODE, NAME, in, NERR);
    put_replaced_zone_input(in, v);
  };
  // 206 returns the depth found in the pool's IHN (the preview is redrawn with it).
  hook_routines(206, "GPDLGSZB", replaced_dialog, "QOV0206",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  ReplacedZoneInput in = replaced_zone_input(v);
                  QOV0206(rp, CODE, NAME, in);
                  v.IHN = in.IHN;
                });
  hook_routines(207, "GPDLGSZB", replaced_dialog, "QOVZHBM",
                [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
                  QOVZHBM(rp, NAME, replaced_zone_input(v));
                });
}

// The pool's variables of dialog 137 (201-203: the thickness t is the pool's
// IB, the propping its ISS) and back.
enlargement::AxialColumnInput axial_column_input(const Pool& v) {
  return {.IB0 = v.IB0, .IH0 = v.IH0, .IB = v.IB, .IH = v.IH, .IC0 = v.IC0, .IS0 = v.IS0,
          .ICS = v.ICS, .ISS = v.ISS, .LH0 = v.LH0, .AS0 = v.AS0, .ZL = v.ZL};
}
void put_axial_column_input(const enlargement::AxialColumnInput& in, Pool& v) {
  v.IB0 = in.IB0, v.IH0 = in.IH0, v.IB = in.IB, v.IH = in.IH, v.IC0 = in.IC0, v.IS0 = in.IS0;
  v.ICS = in.ICS, v.ISS = in.ISS, v.LH0 = in.LH0, v.AS0 = in.AS0, v.ZL = in.ZL;
}

// Dialog 137: axially compressed columns enlarged or with replaced concrete.
void register_axial_columns() {
  using namespace qov::enlargement;
  auto dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                   int& NERR, Pool& v) {
    AxialColumnInput in = axial_column_input(v);
    GPDLGZCS(MODE, LPATH, PATH, axial_column_type(CODE), NAME, in, NERR);
    put_axial_column_input(in, v);
  };
  for (int code : {108, 109})
    hook_routines(code, "GPDLGZCS", dialog, "REVOZEZ",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    REVOZEZ(rp, CODE, NAME, axial_column_input(v));
                  });
  for (int code : {201, 202, 203})
    hook_routines(code, "GPDLGZCS", dialog, "QOVZHCF",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    QOVZHCF(rp, CODE, NAME, axial_column_input(v));
                  });
}

// The pool's variables of dialog 135 (a is the pool's IA, d its IAB) and back.
enlargement::OneSidedColumnInput one_sided_column_input(const Pool& v) {
  return {.IA0 = v.IA, .IA = v.IAB, .IB = v.IB, .IH = v.IH, .IH1 = v.IH1, .IC0 = v.IC0,
          .ICS = v.ICS, .IS0 = v.IS0, .ISS = v.ISS, .KDZ = v.KDZ, .LABC = v.LABC, .LC = v.LC,
          .AS0 = v.AS0, .ZL = v.ZL, .XM2 = v.XM2, .XM1 = v.XM1};
}
void put_one_sided_column_input(const enlargement::OneSidedColumnInput& in, Pool& v) {
  v.IA = in.IA0, v.IAB = in.IA, v.IB = in.IB, v.IH = in.IH, v.IH1 = in.IH1, v.IC0 = in.IC0;
  v.ICS = in.ICS, v.IS0 = in.IS0, v.ISS = in.ISS, v.KDZ = in.KDZ, v.LABC = in.LABC;
  v.LC = in.LC, v.AS0 = in.AS0, v.ZL = in.ZL, v.XM2 = in.XM2, v.XM1 = in.XM1;
}

// Dialog 135: eccentric columns enlarged on one side.
void register_one_sided_columns() {
  using namespace qov::enlargement;
  for (int code : {116, 117})
    hook_routines(
        code, "GPDLG116",
        [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
           Pool& v) {
          OneSidedColumnInput in = one_sided_column_input(v);
          GPDLG116(MODE, LPATH, PATH, one_sided_column_type(CODE), NAME, in, NERR);
          put_one_sided_column_input(in, v);
        },
        "QOVC0116",
        [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
          QOVC0116(rp, CODE, NAME, one_sided_column_input(v));
        });
}

// The pool's variables of dialog 159 and back.
enlargement::CircularEnlargementInput circular_enlargement_input(const Pool& v) {
  return {.IA = v.IA, .IAS = v.IAS, .ID1 = v.ID1, .ID2 = v.ID2, .IC0 = v.IC0, .ICS = v.ICS,
          .ISS = v.ISS, .JSS = v.JSS, .KDZ = v.KDZ, .LH0 = v.LH0, .PJLMIN = v.PJLMIN,
          .AS = v.AS, .XM1 = v.XM1, .XM2 = v.XM2, .ZL = v.ZL};
}
void put_circular_enlargement_input(const enlargement::CircularEnlargementInput& in, Pool& v) {
  v.IA = in.IA, v.IAS = in.IAS, v.ID1 = in.ID1, v.ID2 = in.ID2, v.IC0 = in.IC0, v.ICS = in.ICS;
  v.ISS = in.ISS, v.JSS = in.JSS, v.KDZ = in.KDZ, v.LH0 = in.LH0, v.PJLMIN = in.PJLMIN;
  v.AS = in.AS, v.XM1 = in.XM1, v.XM2 = in.XM2, v.ZL = in.ZL;
}

// Dialog 159: a circular column enlarged by a concentric ring.
void register_circular_enlargement() {
  using namespace qov::enlargement;
  hook_routines(
      120, "GPDCCZD",
      [](int MODE, int& LPATH, std::string& PATH, int&, std::string& NAME, int& NERR, Pool& v) {
        CircularEnlargementInput in = circular_enlargement_input(v);
        GPDCCZD(MODE, LPATH, PATH, NAME, in, NERR);
        put_circular_enlargement_input(in, v);
      },
      "QOVCCZD",
      [](Report& rp, int&, std::string& NAME, int&, Pool& v) {
        QOVCCZD(rp, NAME, circular_enlargement_input(v));
      });
}

}  // namespace

void register_enlargement() {
  register_circular_enlargement();
  register_one_sided_columns();
  register_axial_columns();
  register_beam_flexure();
  register_eccentric_columns();
  register_column_ratios();
  register_column_shear();
  register_shear_wall();
  register_replaced_columns();
  using namespace qov::enlargement;

  auto dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                   int& NERR, Pool& v) {
    BeamShearInput in = beam_shear_input(v);
    GPDLGSBV(MODE, LPATH, PATH, beam_shear_type(CODE), NAME, in, NERR);
    put_beam_shear_input(in, v);
  };
  hook_routines(103, "GPDLGSBV", dialog, "QOVB103",
                beam_shear_calc([](Report& rp, int& CODE, std::string& NAME, BeamShearInput& in) {
                  QOVB103(rp, CODE, NAME, in);
                }));
  hook_routines(104, "GPDLGSBV", dialog, "QOVBV104",
                beam_shear_calc([](Report& rp, int& CODE, std::string& NAME, BeamShearInput& in) {
                  QOVBV104(rp, CODE, NAME, in);
                }));
  hook_routines(105, "GPDLGSBV", dialog, "QOVBV105",
                beam_shear_calc([](Report& rp, int&, std::string& NAME, BeamShearInput& in) {
                  QOVBV105(rp, NAME, in);
                }));
  for (int code : {106, 107})
    hook_routines(code, "GPDLGSBV", dialog, "QOVB107",
                  beam_shear_calc([](Report& rp, int& CODE, std::string& NAME,
                                     BeamShearInput& in) {
                    QOVB107(rp, CODE, beam_shear_type(CODE), NAME, in);
                  }));
}

}  // namespace qov::shell
