// The accept checks that the single-anchor dialogs of tension (139) and of
// shear (151) share, in the order the dialogs make them: each rejection is a
// message box that sets NERR to 1. Lengths in mm.
#pragma once

namespace qov::anchors {

// An anchor brand of the list (1 to 5) is chosen.
void check_product(int MPP, int& NERR);

// In a seismic zone (KSK 6 to 8, intensity 6 to 8; 5 none) a load-bearing
// connection takes no expansion anchor, only undercut anchors and special
// cone-shaped adhesive anchors (GB50367-2013 16.1.4, 16.1.5): the sleeve
// expansion anchor of the list (MPP 5) is refused there.
void check_anchor_for_seismic(int MPP, int KSK, int& NERR);

// The member is at least 100 mm thick (GB50367-2013 16.4.1).
void check_thickness(int IH, int& NERR);

// The embedment depth hef is above 0: without it there is no concrete cone.
void check_embedment(int IHEF, int& NERR);

// The member is at least 1.5 hef thick (GB50367-2013 16.4.1).
void check_thickness_for_hef(int IH, int IHEF, int& NERR);

// One or two anchors (JZS up to 2) have at least one of the edge distances
// JL, JD no less than c_cr,N = 1.5 hef (rounded up to even); each is no less
// than 0.8 hef (GB50367-2013 16.4.4).
void check_edge_distances(int JZS, int JL, int JD, int IHEF, int& NERR);

// The anchor's section As, which the steel capacity needs (and 1003 divides
// by), is above 0.
void check_anchor_area(float AS, int& NERR);

}  // namespace qov::anchors
