#pragma once
// Edit actions of a storey: clearing its planned thinning, felling and
// afforestation, proposing thinning on the rest of its area, the species
// felling volumes from the felling areas, and the felling urgency and
// method taken from the felling map (the most urgent urgency, the greatest
// method winning); merging stand groups of a subcompartment.
namespace forest {

void InstallEditActions();

} // namespace forest
