// The section-enlargement group's routines in the shell's table of
// calculation types. The pool variable JG carries the existing stirrup
// diameter that the routines call IDG.
#include "methods/enlargement/gpdlgsbv.h"
#include "methods/enlargement/qovb103.h"
#include "methods/enlargement/qovb107.h"
#include "methods/enlargement/qovbv104.h"
#include "methods/enlargement/qovbv105.h"
#include "shell/types.h"

namespace qov::shell {

void register_enlargement() {
  using namespace qov::enlargement;

  // Dialog 106, beam shear by section enlargement: codes 103 to 107.
  for (int code : {103, 104, 105, 106, 107}) {
    hook(code).dialog_routine = [](int MODE, int& LPATH, std::string& PATH, int& CODE,
                                   std::string& NAME, int& NERR, Pool& v) {
      GPDLGSBV(MODE, LPATH, PATH, v.KDZ, CODE, NAME, v.KGB, v.IB, v.IH0, v.IH01, v.IA, v.IB2, v.IT,
               v.IC0, v.ICS, v.IS0, v.ISS, v.JG, v.JS, v.JZS, v.JIZONG, v.LABC, v.LDIS, v.V, NERR);
    };
  }
  hook(103).calc_routine = [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
    QOVB103(rp, CODE, NAME, v.IB, v.IH0, v.IH01, v.IC0, v.ICS, v.IS0, v.ISS, v.IT, v.JG, v.JS, v.JZS,
            v.JIZONG, v.KDZ, v.KGB, v.LABC, v.LDIS, v.V);
  };
  hook(104).calc_routine = [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
    QOVBV104(rp, CODE, NAME, v.IB, v.IH0, v.IH01, v.IC0, v.IS0, v.ISS, v.IA, v.IB2, v.IT, v.JG, v.JS,
             v.JZS, v.JIZONG, v.KDZ, v.KGB, v.LABC, v.LDIS, v.V);
  };
  hook(105).calc_routine = [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
    QOVBV105(rp, NAME, v.IB, v.IH0, v.IH01, v.IC0, v.ICS, v.IS0, v.ISS, v.IT, v.JG, v.JS, v.JZS,
             v.JIZONG, v.KDZ, v.KGB, v.LABC, v.LDIS);
  };
  for (int code : {106, 107}) {
    hook(code).calc_routine = [](Report& rp, int& CODE, std::string& NAME, int& NERR, Pool& v) {
      QOVB107(rp, CODE, NAME, v.IB, v.IH0, v.IH01, v.IC0, v.ICS, v.IS0, v.ISS, v.IA, v.IT, v.IB2, v.JG,
              v.JS, v.JZS, v.JIZONG, v.KDZ, v.KGB, v.LABC, v.LDIS, v.V);
    };
  }
}

}  // namespace qov::shell
