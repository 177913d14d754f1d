/*
 * Checks that a Material's colours can be read and written by property id or name, that unknown
 * names are refused with a warning, and how Make derives the glow.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {

TEST(Material, ColourPropertiesAreAddressedByIdsOfTheirNames) {
    // Checked by the compiler, so PropertyId has to stay usable in constant expressions.
    static_assert(Material::PropertyId("_Color") == Material::ColorId);
    EXPECT_NE(Material::ColorId, Material::EmissionColorId);
    Material m("Plate", {0.84f, 0.15f, 0.24f, 1.0f});
    EXPECT_TRUE(m.SetColor(Material::ColorId, {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(m.color, glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(m.SetColor("_EmissionColor", {1.0f, 0.9f, 0.4f, 1.0f}));
    EXPECT_EQ(m.emission, glm::vec3(1.0f, 0.9f, 0.4f));
    // Emission has no alpha of its own, so it reads back with alpha 1.
    EXPECT_EQ(m.GetColor(Material::EmissionColorId), glm::vec4(1.0f, 0.9f, 0.4f, 1.0f));
}

TEST(Material, AnUnknownPropertyWarnsAndChangesNothing) {
    LogCapture log;
    Material m("Plate");
    EXPECT_FALSE(m.SetColor("_Tint", {1, 0, 0, 1}));
    EXPECT_EQ(m.color, glm::vec4(1.0f));
    EXPECT_EQ(m.GetColor(Material::PropertyId("_Tint")), glm::vec4(0.0f));
    // SetColor and GetColor each warn once; the read gives all zeros.
    EXPECT_EQ(log.Count("Material Plate has no colour property"), 2);
}

TEST(Material, MakeGivesTheGlowAsAShareOfTheColour) {
    const auto teeth = Material::Make("Teeth", {1.0f, 0.5f, 0.0f, 1.0f}, 0.4f);
    // Each colour channel is multiplied by the glow: 1.0 * 0.4 = 0.4 and 0.5 * 0.4 = 0.2.
    EXPECT_EQ(teeth->emission, glm::vec3(0.4f, 0.2f, 0.0f));
    EXPECT_FALSE(teeth->transparent);
}

}  // namespace engine
