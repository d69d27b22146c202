#pragma once
// Registers the UI component types for loading from data.
namespace engine {

void RegisterUiComponents();

}  // namespace engine
