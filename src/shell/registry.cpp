// The one place where the method groups hook their routines into the table of
// calculation types. Each group has one registration function of its own
// (declared here, defined in its folder) that sets the slots of its rows with
// hook(code); add its call to register_types(). Being called from here, the
// registrations are linked in with the shell, whatever the linker keeps of a
// static library.
#include "shell/types.h"

namespace qov::shell {

void register_enlargement();  // src/methods/enlargement/register.cpp
void register_anchors();      // src/methods/anchors/register.cpp
void register_joints();       // src/methods/joints/register.cpp
void register_prestress();    // src/methods/prestress/register.cpp
void register_steel();        // src/methods/steel/register.cpp
void register_wire_mortar();  // src/methods/wire_mortar/register.cpp
void register_frp();          // src/methods/frp/register.cpp

void register_types() {
  register_enlargement();
  register_anchors();
  register_joints();
  register_prestress();
  register_steel();
  register_wire_mortar();
  register_frp();
}

}  // namespace qov::shell
