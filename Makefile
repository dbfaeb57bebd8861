# Plunio: `make run` sets up, builds and starts the game; `make test` sets up, builds and runs every test.
BUILD   ?= build
TYPE    ?= RelWithDebInfo
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test setup dev-setup build configure clean

run: build
	$(BUILD)/src/shell/plunio

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 900

# The fuzz targets need the developers' tool chain (tools/deps/dev), which nothing else uses.
setup:
	@tools/install.sh $(if $(findstring PLUNIO_FUZZ=ON,$(CMAKE_FLAGS)),--dev)

# Also the developers' extras: clang and its fuzzing run-time, sox for listening to sounds.
dev-setup:
	@tools/install.sh --dev

# Configures when the build folder is new or when a folder's CMakeLists.txt has appeared or gone:
# the build itself does not notice a new subsystem folder, only changes to known files.
configure: setup
	@lists="$$(find src tests tools resources -name CMakeLists.txt 2>/dev/null | sort)"; \
	if [ ! -f $(BUILD)/build.ninja ] || [ "$$lists" != "$$(cat $(BUILD)/.plunio-cmakelists 2>/dev/null)" ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) $(CMAKE_FLAGS) && \
	  printf '%s\n' "$$lists" > $(BUILD)/.plunio-cmakelists; \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD)
