// Preview figures of module bputfig1: the existing section of the appraisal
// checks and the beam-column joints. Each routine clears the preview picture
// that its caller has selected with IGrSelect(3, 1003) and draws the whole
// member again from its arguments (millimetres); none keeps state.
#pragma once

// Rectangle b x h with a bar in each corner and labels b and h, or for a width
// scaled below one unit a circle of diameter h with six bars and its label.
// Every caller passes outline kind 1, bar count 4 and added thickness 0; the
// figure is the same whatever they are.
void BPUTFIG1(const int& kind, const int& n, const int& b, const int& h, const int& t);
void BPUTFIG(const int& kind, const int& n, const int& b, const int& h);

// What the joint figure draws: a plane joint (beams in one direction only)
// or a space joint with the transverse beams, and the strengthening added.
struct JointWork {
  enum Added {
    Nothing,         // the bare joint
    StrandMesh,      // a strand mesh around the column and along the beams
    CrossedStrands,  // strands crossing the joint
    BondedSteel,     // bonded angles at the column's corners
  };
  Added added = Nothing;
  bool plane = false;  // no transverse beams
};

// Frame joint in the tall frame (1000 x 1824 units): the plan of the column
// bc x hc with the beams bb wide (their axis e0 above the column's) at the
// top, the elevation with the beams hb deep below, and the strengthening of
// `work`.
// one_sided = 1: the beam on the right is absent. bc below one unit after
// scaling draws a fixed picture of a circular column. Returns the scale k, the
// column's left face xl and, in the plan, its lower face yb.
void BPUTFIGJ(const JointWork& work, const int& bc, const int& hc, const int& bb, const int& hb,
              const int& e0, const int& one_sided, float& k, float& xl, float& yb);

// The bare space joint of BPUTFIGJ with the column enlarged to
// b1 x h1: the added concrete hatched around the column in the plan, between
// the beams, and the enlarged column outlined in the elevation.
void FIGJZ(const int& bc, const int& hc, const int& b1, const int& h1, const int& bb, const int& hb,
           const int& e0, const int& one_sided);
