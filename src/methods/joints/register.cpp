// The frame-joint and appraisal group's routines in the shell's table of
// calculation types. In the pool the column of a joint is IB1 x IH1, its
// enlarged size IB x IH, the design shear V, the strand spacing JSW and the
// damage flag KDMG; the one-sided-beam flag is KSBM1 for 901 to 903 and KSBM
// for 904, 905 and 1206.
#include "methods/joints/joints.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

using qov::joints::JointInput;

int& one_side_flag(Pool& v, int code) { return code <= 903 ? v.KSBM1 : v.KSBM; }

JointInput from_pool(Pool& v, int code) {
  JointInput in;
  in.IA = v.IA, in.IAB = v.IAB, in.IB = v.IB, in.IB0 = v.IB1, in.IH = v.IH, in.IH0 = v.IH1;
  in.LB = v.LB, in.HB = v.HB, in.IC0 = v.IC0, in.ICS = v.ICS, in.ISS = v.ISS, in.JSS = v.JSS;
  in.JG = v.JG, in.JS = v.JS, in.JG1 = v.JG1, in.JS1 = v.JS1, in.JZS = v.JZS, in.IEC = v.IEC;
  in.KSBM = one_side_flag(v, code), in.LS = v.JSW, in.K9 = v.KDMG, in.LABC = v.LABC;
  in.ETA = v.ETA, in.VJ = v.V, in.ZL = v.ZL;
  return in;
}

void to_pool(const JointInput& in, Pool& v, int code) {
  v.IA = in.IA, v.IAB = in.IAB, v.IB = in.IB, v.IB1 = in.IB0, v.IH = in.IH, v.IH1 = in.IH0;
  v.LB = in.LB, v.HB = in.HB, v.IC0 = in.IC0, v.ICS = in.ICS, v.ISS = in.ISS, v.JSS = in.JSS;
  v.JG = in.JG, v.JS = in.JS, v.JG1 = in.JG1, v.JS1 = in.JS1, v.JZS = in.JZS, v.IEC = in.IEC;
  one_side_flag(v, code) = in.KSBM, v.JSW = in.LS, v.KDMG = in.K9, v.LABC = in.LABC;
  v.ETA = in.ETA, v.V = in.VJ, v.ZL = in.ZL;
}

}  // namespace

void register_joints() {
  using namespace qov::joints;
  auto joint_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME,
                         int& NERR, Pool& v) {
    JointInput in = from_pool(v, CODE);
    JGPDLGR(MODE, LPATH, PATH, CODE, NAME, NERR, in);
    to_pool(in, v, CODE);
  };
  for (int code : {901, 902}) {
    hook_routines(code, "JGPDLGR", joint_dialog, "QOV901",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    QOV901(rp, CODE, NAME, from_pool(v, CODE));
                  });
  }
  hook_routines(903, "JGPDLGR", joint_dialog, "QOVJ903",
                [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                  QOVJ903(rp, NAME, from_pool(v, CODE));
                });
  for (int code : {904, 905}) {
    hook_routines(code, "JGPDLGR", joint_dialog, "QOVZDJD1",
                  [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
                    QOVZDJD1(rp, CODE, NAME, from_pool(v, CODE));
                  });
  }
  hook_routines(
      1206, "JDDLG",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        JointInput in = from_pool(v, CODE);
        JDDLG(MODE, LPATH, PATH, CODE, NAME, NERR, in);
        to_pool(in, v, CODE);
      },
      "QOVJDJD",
      [](Report& rp, int& CODE, std::string& NAME, int&, Pool& v) {
        QOVJDJD(rp, NAME, from_pool(v, CODE));
      });
}

}  // namespace qov::shell
