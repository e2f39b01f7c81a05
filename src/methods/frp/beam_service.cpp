#include "methods/frp/beam_service.h"

namespace qov::frp {

namespace {

const BeamServiceType kTypes[2] = {
    {.code = 503, .dialog = 162, .data_file = "qov503IN.TXT",
     .names = " IB,IH,IBF,HF,IA,ICS,IC,ISS,JBF,AS,DEQ,ES,TF,Mq", .deflection = false,
     .default_a = 60, .default_c = 25},
    {.code = 504, .dialog = 163, .data_file = "qov504IN.TXT",
     .names = " IB,IH,IBF,KBF,HF,HFB,IA,ICS,IC,ISS,JBF,AS,DEQ,ES,TF,Mq1,Mq2", .deflection = true,
     .default_a = 9000, .default_c = 60},
};

}  // namespace

const BeamServiceType& beam_service_type(int code) {
  return code == kTypes[1].code ? kTypes[1] : kTypes[0];
}

}  // namespace qov::frp
