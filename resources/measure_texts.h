// The texts of the measures panel and the segmented rings' cut list.
#pragma once

#include <string_view>

namespace orvanel::text {

// Captions, labels and figure names of the measures panel. The units named in the labels are fixed
// text.
inline constexpr std::string_view kMeasuresCaption = "Measures";
inline constexpr std::string_view kWallLabel = "Wall thickness (mm):";
inline constexpr std::string_view kBaseLabel = "Base thickness (mm):";
inline constexpr std::string_view kMaterialLabel = "Material:";
// Holds a non-ASCII character, stored in the bytes of whatever encoding the source is compiled
// with.
inline constexpr std::string_view kDensityLabel = "Density (g/cm³):";
inline constexpr std::string_view kShrinkageLabel = "Shrinkage (%):";
inline constexpr std::string_view kHeightFigure = "Height:";
inline constexpr std::string_view kMaxDiameterFigure = "Largest diameter:";
inline constexpr std::string_view kRimDiameterFigure = "Rim diameter:";
inline constexpr std::string_view kOuterVolumeFigure = "Outer volume:";
inline constexpr std::string_view kCapacityFigure = "Capacity:";
inline constexpr std::string_view kMaterialFigure = "Material volume:";
inline constexpr std::string_view kWeightFigure = "Weight:";
inline constexpr std::string_view kThrowingHeightFigure = "Throwing height:";
inline constexpr std::string_view kThrowingDiameterFigure = "Throwing diameter:";

// Texts of the segmented rings dialog and its CSV save.
inline constexpr std::string_view kRingsCaption = "Segmented Rings";
inline constexpr std::string_view kRingHeightLabel = "Ring height (mm):";
inline constexpr std::string_view kSegmentsLabel = "Segments per ring:";
inline constexpr std::string_view kMarginLabel = "Margin (mm):";
inline constexpr std::string_view kKerfLabel = "Kerf (mm):";
inline constexpr std::string_view kSaveCsvButton = "Save as CSV...";
inline constexpr std::string_view kPrintRingsButton = "Print...";
inline constexpr std::string_view kSaveCsvTitle = "Save Cut List";
// In wxWidgets' wildcard format, description and pattern alternate, separated by "|". CSV is
// listed first, so it is the filter the file dialog starts with.
inline constexpr std::string_view kCsvFilter = "Cut lists (*.csv)|*.csv|All files (*.*)|*.*";

}  // namespace orvanel::text
