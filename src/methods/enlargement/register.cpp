// The section-enlargement group's routines in the shell's table of
// calculation types. The pool is read into each routine's input here.
#include "methods/enlargement/beam_shear.h"
#include "methods/enlargement/gpdlgsbv.h"
#include "methods/enlargement/qovb103.h"
#include "methods/enlargement/qovb107.h"
#include "methods/enlargement/qovbv104.h"
#include "methods/enlargement/qovbv105.h"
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
// (h0 found by 103, a stirrup diameter raised to 8 mm) goes back to the pool.
template <typename Routine>
CalcRoutine beam_shear_calc(Routine routine) {
  return [routine](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
    BeamShearInput in = beam_shear_input(v);
    routine(rp, CODE, NAME, in);
    put_beam_shear_input(in, v);
  };
}

}  // namespace

void register_enlargement() {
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
