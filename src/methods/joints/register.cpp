// The frame-joint and appraisal group's routines in the shell's table of
// calculation types. In the pool the column of a joint is IB1 x IH1, its
// enlarged size IB x IH, the design shear V, the strand spacing JSW and the
// damage flag KDMG; the one-sided-beam flag is KSBM1 for 901 to 903 and KSBM
// for 904, 905 and 1206.
#include "methods/joints/appraisal.h"
#include "methods/joints/joints.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using qov::joints::JointInput;

// The joints strengthened in place (strands, bonded steel) keep their
// one-sided flag in KSBM1; the enlarged and the appraised ones in KSBM.
int& one_side_flag(Pool& v, int code) {
  const bool in_place = qov::joints::joint_type(code).work.added != JointWork::Nothing;
  return in_place ? v.KSBM1 : v.KSBM;
}

JointInput from_pool(Pool& v, int code) {
  JointInput in;
  in.IA = v.IA, in.IAB = v.IAB, in.IB = v.IB, in.IB0 = v.IB1, in.IH = v.IH, in.IH0 = v.IH1;
  in.LB = v.LB, in.HB = v.HB, in.IC0 = v.IC0, in.ICS = v.ICS, in.ISS = v.ISS, in.JSS = v.JSS;
  in.JG = v.JG, in.JS = v.JS, in.JG1 = v.JG1, in.JS1 = v.JS1, in.JZS = v.JZS, in.IEC = v.IEC;
  in.KSBM = one_side_flag(v, code), in.LS = v.JSW, in.K9 = v.KDMG, in.N9 = v.KD9;
  in.LABC = v.LABC;
  in.ETA = v.ETA, in.VJ = v.V, in.ZL = v.ZL;
  return in;
}

void to_pool(const JointInput& in, Pool& v, int code) {
  v.IA = in.IA, v.IAB = in.IAB, v.IB = in.IB, v.IB1 = in.IB0, v.IH = in.IH, v.IH1 = in.IH0;
  v.LB = in.LB, v.HB = in.HB, v.IC0 = in.IC0, v.ICS = in.ICS, v.ISS = in.ISS, v.JSS = in.JSS;
  v.JG = in.JG, v.JS = in.JS, v.JG1 = in.JG1, v.JS1 = in.JS1, v.JZS = in.JZS, v.IEC = in.IEC;
  one_side_flag(v, code) = in.KSBM, v.JSW = in.LS, v.KDMG = in.K9, v.KD9 = in.N9;
  v.LABC = in.LABC;
  v.ETA = in.ETA, v.V = in.VJ, v.ZL = in.ZL;
}

qov::joints::StoreyShearInput storey_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IA = v.IA, .ICS = v.ICS, .ISS = v.ISS, .JSS = v.JSS,
          .IDG = v.IDG, .JS = v.JS, .JZS = v.JZS, .LH0 = v.LH0, .ZL = v.ZL, .AS = v.AS};
}

void to_pool(const qov::joints::StoreyShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IA = in.IA, v.ICS = in.ICS, v.ISS = in.ISS, v.JSS = in.JSS;
  v.IDG = in.IDG, v.JS = in.JS, v.JZS = in.JZS, v.LH0 = in.LH0, v.ZL = in.ZL, v.AS = in.AS;
}

qov::joints::BeamCapacityInput beam_capacity_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IA = v.IA, .IAB = v.IAB, .IABB = v.IABB, .ICS = v.ICS,
          .ISS = v.ISS, .JSS = v.JSS, .IDG = v.IDG, .JS = v.JS, .JZS = v.JZS, .Labc = v.LABC,
          .AS = v.AS, .ASB = v.ASB, .ASBB = v.ASBB, .ASCB = v.ASCB};
}

void to_pool(const qov::joints::BeamCapacityInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IA = in.IA, v.IAB = in.IAB, v.IABB = in.IABB, v.ICS = in.ICS;
  v.ISS = in.ISS, v.JSS = in.JSS, v.IDG = in.IDG, v.JS = in.JS, v.JZS = in.JZS, v.LABC = in.Labc;
  v.AS = in.AS, v.ASB = in.ASB, v.ASBB = in.ASBB, v.ASCB = in.ASCB;
}

// Dialog 145 keeps N in E0, M (1204) or the end-moment ratio (1203) in ZL.
qov::joints::EccentricForceInput eccentric_force_input(const Pool& v) {
  return {.IA = v.IA, .IB = v.IB, .IH = v.IH, .ICS = v.ICS, .ISS = v.ISS, .KDZ = v.KDZ,
          .LABC = v.LABC, .AS = v.AS, .ASB = v.ASB, .N = v.E0, .LH0 = v.LH0, .M = v.ZL};
}

void to_pool(const qov::joints::EccentricForceInput& in, Pool& v) {
  v.IA = in.IA, v.IB = in.IB, v.IH = in.IH, v.ICS = in.ICS, v.ISS = in.ISS, v.KDZ = in.KDZ;
  v.LABC = in.LABC, v.AS = in.AS, v.ASB = in.ASB, v.E0 = in.N, v.LH0 = in.LH0, v.ZL = in.M;
}

qov::joints::ColumnShearInput column_shear_input(const Pool& v) {
  return {.IB = v.IB, .IH = v.IH, .IA = v.IA, .ICS = v.ICS, .JSS = v.JSS, .LH0 = v.LH0,
          .Labc = v.LABC, .IDG = v.IDG, .JZS = v.JZS, .JS = v.JS, .ZL = v.ZL};
}

void to_pool(const qov::joints::ColumnShearInput& in, Pool& v) {
  v.IB = in.IB, v.IH = in.IH, v.IA = in.IA, v.ICS = in.ICS, v.JSS = in.JSS, v.LH0 = in.LH0;
  v.LABC = in.Labc, v.IDG = in.IDG, v.JZS = in.JZS, v.JS = in.JS, v.ZL = in.ZL;
}

// The appraisal of existing members (1201 to 1205).
void register_appraisal() {
  using namespace qov::joints;
  hook_routines(
      1201, "DLGCV122",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        StoreyShearInput in = storey_shear_input(v);
        DLGCV122(MODE, LPATH, PATH, appraisal_type(CODE), NAME, NERR, in);
        to_pool(in, v);
      },
      "QOVCV122",
      [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
        QOVCV122(rp, appraisal_type(CODE), NAME, storey_shear_input(v));
      });
  hook_routines(
      1202, "DLGCV121",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        BeamCapacityInput in = beam_capacity_input(v);
        DLGCV121(MODE, LPATH, PATH, appraisal_type(CODE), NAME, NERR, in);
        to_pool(in, v);
      },
      "QOVBM122",
      [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
        QOVBM122(rp, appraisal_type(CODE), NAME, beam_capacity_input(v));
      });
  auto eccentric_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE,
                             std::string& NAME, int& NERR, Pool& v) {
    EccentricForceInput in = eccentric_force_input(v);
    GPDLGENM(MODE, LPATH, PATH, appraisal_type(CODE), NAME, NERR, in);
    to_pool(in, v);
  };
  hook_routines(1203, "GPDLGENM", eccentric_dialog, "WUGENM",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  WUGENM(rp, appraisal_type(CODE), NAME, eccentric_force_input(v));
                });
  hook_routines(1204, "GPDLGENM", eccentric_dialog, "WUGRSLC",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  WUGRSLC(rp, appraisal_type(CODE), NAME, eccentric_force_input(v));
                });
  hook_routines(
      1205, "GPDLGVCS",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        ColumnShearInput in = column_shear_input(v);
        GPDLGVCS(MODE, LPATH, PATH, appraisal_type(CODE), NAME, NERR, in);
        to_pool(in, v);
      },
      "RCVPJC",
      [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
        RCVPJC(rp, appraisal_type(CODE), NAME, column_shear_input(v));
      });
}

}  // namespace

void register_joints() {
  using namespace qov::joints;
  auto joint_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                         int& NERR, Pool& v) {
    JointInput in = from_pool(v, CODE);
    JGPDLGR(MODE, LPATH, PATH, joint_type(CODE), NAME, NERR, in);
    to_pool(in, v, CODE);
  };
  for (int code : {901, 902}) {
    hook_routines(code, "JGPDLGR", joint_dialog, "QOV901",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    QOV901(rp, joint_type(CODE), NAME, from_pool(v, CODE));
                  });
  }
  hook_routines(903, "JGPDLGR", joint_dialog, "QOVJ903",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVJ903(rp, joint_type(CODE), NAME, from_pool(v, CODE));
                });
  for (int code : {904, 905}) {
    hook_routines(code, "JGPDLGR", joint_dialog, "QOVZDJD1",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    QOVZDJD1(rp, joint_type(CODE), NAME, from_pool(v, CODE));
                  });
  }
  hook_routines(
      1206, "JDDLG",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        JointInput in = from_pool(v, CODE);
        JDDLG(MODE, LPATH, PATH, joint_type(CODE), NAME, NERR, in);
        to_pool(in, v, CODE);
      },
      "QOVJDJD",
      [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
        QOVJDJD(rp, joint_type(CODE), NAME, from_pool(v, CODE));
      });
  register_appraisal();
}

}  // namespace qov::shell
