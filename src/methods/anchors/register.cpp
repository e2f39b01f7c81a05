// The anchor group's routines in the shell's table of calculation types:
// tension (1001) and shear without (1002) and with (1003) lever arm. The pool
// carries the seismic code in KDZ, the clamping nut of 1003 in KKJ, psi_u,v in
// PTS and the total tension of 1003 in ZL. The anchor groups of dialog 150
// (1005, 1006) keep rows and columns in NB and NH, the row spacing in JS1 and
// the column spacing in JS2, N or Vx in ZL, M or Vy in XM2, T in TT and the
// near lower edge in KZY.
#include "methods/anchors/anchor_group.h"
#include "methods/anchors/anchors.h"
#include "methods/anchors/gpdlganv.h"
#include "methods/anchors/gpdlglc.h"
#include "methods/anchors/gpdlglv.h"
#include "methods/anchors/gpdlgmsl.h"
#include "methods/anchors/gpdlgzj.h"
#include "methods/anchors/qovembed.h"
#include "methods/anchors/qovembsl.h"
#include "methods/anchors/qovembsv.h"
#include "methods/anchors/qovmsanv.h"
#include "methods/anchors/sanchor1.h"
#include "methods/anchors/sanchorv.h"
#include "methods/anchors/shear_types.h"
#include "shell/types.h"

namespace qov::shell {

namespace {

qov::anchors::InputShear shear_input(int code, const std::string& name, const Pool& v) {
  return {.code = code, .with_lever = qov::anchors::anchor_shear_type(code).lever, .name = name, .h = v.IH, .ev = v.IE, .left = v.JL, .upper = v.JTOP,
          .c1 = v.JD, .right = v.JR, .s1 = v.JS1, .s2 = v.JS2, .concrete = v.ICS,
          .product = v.MPP, .alpha = v.IALF, .size = v.MXH, .hef = v.IHEF, .n = v.JZS,
          .seismic = v.KDZ, .key = v.KKJ, .lever = v.LF, .As = v.AS, .grade = v.DJM,
          .psi_uv = v.PTS, .tension = v.ZL};
}

}  // namespace

void register_anchors() {
  using namespace qov::anchors;

  hook_routines(
      1001, "GPDLGLC",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        GPDLGLC(MODE, LPATH, PATH, NAME, NERR, v.IH, v.IE, v.JL, v.JD, v.JS1, v.JS2, v.ICS, v.MPP,
                v.MXH, v.IHEF, v.JZS, v.KDZ, v.AS, v.DJM);
      },
      "SANCHOR1",
      [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        SANCHOR1(rp, Input1001{.name = NAME, .h = v.IH, .e0 = v.IE, .c1 = v.JL, .c2 = v.JD,
                               .s1 = v.JS1, .s2 = v.JS2, .concrete = v.ICS, .product = v.MPP,
                               .size = v.MXH, .hef = v.IHEF, .n = v.JZS, .seismic = v.KDZ,
                               .As = v.AS, .grade = v.DJM});
      });

  for (int code : {1002, 1003}) {
    hook_routines(
        code, "GPDLGLV",
        [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
           Pool& v) {
          GPDLGLV(MODE, LPATH, PATH, anchor_shear_type(CODE), NAME, NERR, v.IH, v.IE, v.JL, v.JTOP, v.JD, v.JR,
                  v.JS1, v.JS2, v.ICS, v.MPP, v.MXH, v.IHEF, v.JZS, v.KDZ, v.KKJ, v.LF, v.AS,
                  v.DJM, v.IALF, v.PTS, v.ZL);
        },
        "SANCHORV",
        [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
          SANCHORV(rp, shear_input(CODE, NAME, v));
        });
  }
  // Tension and shear interaction of one anchor (1004).
  hook_routines(
      1004, "GPDLGANV",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) { GPDLGANV(MODE, LPATH, PATH, NAME, NERR, v.ALF, v.ZL, v.ZLC, v.VL, v.VC); },
      "QOVMSANV",
      [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        QOVMSANV(rp, InteractionInput{.name = NAME, .alpha = v.ALF, .N = v.ZL, .Nc = v.ZLC,
                                      .V = v.VL, .Vc = v.VC});
      });
  // Post-installed bars (1007): the pool carries the fast-curing adhesive in
  // KKJ.
  hook_routines(
      1007, "GPDLGZJ",
      [](int MODE, int& LPATH, std::string& PATH, int& CODE, std::string& NAME, int& NERR,
         Pool& v) {
        GPDLGZJ(MODE, LPATH, PATH, NAME, NERR, v.ICS, v.ISS, v.JD, v.IDG, v.JC, v.JS1, v.JS2,
                v.KKJ, v.LD, v.KD, v.PBR, v.PSW, v.PTS);
      },
      "QOVEMBED",
      [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        QOVEMBED(rp, BarInput{.name = NAME, .concrete = v.ICS, .grade = v.ISS, .d = v.JD,
                              .stirrup = v.IDG, .c = v.JC, .s1 = v.JS1, .s2 = v.JS2,
                              .key = v.KKJ, .intensity = v.LD, .site = v.KD, .psi_br = v.PBR,
                              .psi_w = v.PSW, .psi_T = v.PTS});
      });

  // Anchor groups under N and M (1005) and under Vx, Vy and T (1006).
  const auto group_dialog = [](int MODE, int& LPATH, std::string& PATH, int& CODE,
                               std::string& NAME, int& NERR, Pool& v) {
    GPDLGMSL(MODE, LPATH, PATH, anchor_group_type(CODE), NAME, NERR, v.KZY, v.NB, v.NH, v.JS1,
             v.JS2, v.XM2, v.ZL, v.TT);
  };
  hook_routines(
      1005, "GPDLGMSL", group_dialog, "QOVEMBSL",
      [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        QOVEMBSL(rp, Input1005{.name = NAME, .rows = v.NB, .columns = v.NH, .s = v.JS2,
                               .M = v.XM2, .N = v.ZL});
      });
  hook_routines(
      1006, "GPDLGMSL", group_dialog, "QOVEMBSV",
      [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
        QOVEMBSV(rp, Input1006{.name = NAME, .near_edge = v.KZY, .N = v.NB, .L = v.NH,
                               .JY = v.JS1, .JX = v.JS2, .Vy = v.XM2, .Vx = v.ZL, .T = v.TT});
      });
}

}  // namespace qov::shell
