// The one place where the method groups write their rows into the table of
// calculation types and hook their routines into them. Each group has one row
// function of its own, <group>_row(code) (its types.cpp), and one
// registration function (its register.cpp) that sets the slots of its rows
// with hook(code); both are declared here and defined in the group's folder,
// and built with the shell. Add a new group's calls to table_row() and
// register_types(). Being called from here, they are linked in with the
// shell, whatever the linker keeps of a static library.
#include <optional>
#include <utility>

#include "shell/types.h"

namespace qov::shell {

std::optional<TypeRow> enlargement_row(int code);  // src/methods/enlargement/types.cpp
std::optional<TypeRow> prestress_row(int code);    // src/methods/prestress/types.cpp
std::optional<TypeRow> steel_row(int code);        // src/methods/steel/types.cpp
std::optional<TypeRow> frp_row(int code);          // src/methods/frp/types.cpp
std::optional<TypeRow> wire_mortar_row(int code);  // src/methods/wire_mortar/types.cpp
std::optional<TypeRow> joints_row(int code);       // src/methods/joints/types.cpp
std::optional<TypeRow> anchors_row(int code);      // src/methods/anchors/types.cpp
// What the fields of each type's dialog are for a member that cannot be
// built (basis/member_fields.h), in the same files.
basis::MemberFields enlargement_fields(int code);
basis::MemberFields prestress_fields(int code);
basis::MemberFields steel_fields(int code);
basis::MemberFields frp_fields(int code);
basis::MemberFields wire_mortar_fields(int code);
basis::MemberFields joints_fields(int code);

void register_enlargement();  // src/methods/enlargement/register.cpp
void register_anchors();      // src/methods/anchors/register.cpp
void register_joints();       // src/methods/joints/register.cpp
void register_prestress();    // src/methods/prestress/register.cpp
void register_steel();        // src/methods/steel/register.cpp
void register_wire_mortar();  // src/methods/wire_mortar/register.cpp
void register_frp();          // src/methods/frp/register.cpp

std::optional<TypeRow> table_row(int code) {
  for (auto* group_row : {enlargement_row, prestress_row, steel_row, frp_row, wire_mortar_row,
                          joints_row, anchors_row})
    if (std::optional<TypeRow> row = group_row(code)) {
      for (auto* group_fields : {enlargement_fields, prestress_fields, steel_fields, frp_fields,
                                 wire_mortar_fields, joints_fields})
        if (basis::MemberFields f = group_fields(code); !f.empty()) row->fields = std::move(f);
      return row;
    }
  return std::nullopt;
}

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
