/*
 * Keeps costly resources for reuse: the thread and the corona art are made on first request, while
 * grid storage circulates from recycle through a small pool to takeSpare. The mutex guards that
 * pool alone.
 */
#include "objects/Planets/PlanetDisplays.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/WorkerThread.h"
#include "engine/io/Folders.h"
#include "engine/textures/Texture.h"

PlanetDisplays::PlanetDisplays() = default;

// The painter goes first: it lets the jobs already given run (the bodies that
// gave them are gone and called theirs off), then ends.
PlanetDisplays::~PlanetDisplays() { painter_.reset(); }

engine::WorkerThread& PlanetDisplays::painter() {
    if (!painter_) painter_ = std::make_unique<engine::WorkerThread>();
    return *painter_;
}

void PlanetDisplays::recycle(std::vector<uint32_t>& grid) {
    grid.clear();
    std::lock_guard<std::mutex> lock(gridsMutex_);
    // Clearing kept the capacity, so the pool holds bare storage; with three spares already there,
    // the next line frees the grid instead.
    if (grid.capacity() > 0 && grids_.size() < 3) grids_.push_back(std::move(grid));
    grid = std::vector<uint32_t>();
}

void PlanetDisplays::takeSpare(std::vector<uint32_t>& grid) {
    std::lock_guard<std::mutex> lock(gridsMutex_);
    // A grid with storage keeps it; one filled from the pool still has size zero.
    if (grid.capacity() == 0 && !grids_.empty()) {
        grid = std::move(grids_.back());
        grids_.pop_back();
    }
}

const PlanetDisplays::Corona& PlanetDisplays::corona() {
    if (!coronaRead_) {
        // Set before reading, so a missing file is logged once and not tried again.
        coronaRead_ = true;
        const std::string folder = engine::Folders::applicationFolder();
        std::ifstream in(folder + "/atlases/starConfig.pex", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        corona_.config = ss.str();
        corona_.particle = engine::Texture::fromPngFile(folder + "/atlases/Particle.png");
        if (corona_.config.empty() || !corona_.particle)
            engine::Log::error("star corona: atlases/starConfig.pex or atlases/Particle.png is missing; stars show no corona");
    }
    return corona_;
}
