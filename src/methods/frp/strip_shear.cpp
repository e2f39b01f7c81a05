#include "methods/frp/strip_shear.h"

namespace qov::frp {

namespace {

const StripShearType kTypes[2] = {
    {.code = 505, .dialog = 115, .data_file = "qovbv505.TXT",
     .names = " IB,IH,IT,IA,IC0,IS0,ISS,IDG,JZS,JS,JIZONG,KGB,KKJ,KZY,IGM,KDZ,LABC,LDIS,V,VI",
     .gb50608 = false, .seismic_box = 1069,
     .title = "粘贴纤维复合材法加固受弯构件斜截面承载力设计(GB50367)"},
    {.code = 506, .dialog = 166, .data_file = "qovbv506.TXT",
     .names = " IB,IH,IT,IA,IC0,IS0,ISS,IDG,JZS,JS,JIZONG,KGB,KKJ,IHJ,IGM,KDZ,LABC,LDIS,V,VI",
     .gb50608 = true, .seismic_box = 1034,
     .title = "粘贴纤维复合材法加固受弯构件斜截面承载力设计(GB50608)"},
};

}  // namespace

const StripShearType& strip_shear_type(int code) {
  return code == kTypes[1].code ? kTypes[1] : kTypes[0];
}

}  // namespace qov::frp
