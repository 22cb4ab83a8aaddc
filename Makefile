# SPDX-License-Identifier: MIT
# The two everyday commands are `make run` and `make test`; both install what is missing first.
# `make install` and `make package` only build: they never install system packages.
.PHONY: all deps build compile run test test-release test-web test-sanitize test-fuzz bench install package format translations web web-serve web-test-deps windows test-windows clean

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
WEB_PORT ?= 8000

all: build

deps:
	@scripts/install-deps.sh

build: deps compile

# The release build, without looking for missing packages.
compile:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	build/release/bin/tarvel

test: deps test-release test-web test-sanitize test-fuzz

test-release: build
	ctest --preset release -j $(JOBS)

# The page's tests: its core under node against tarvel-estimate, the page in headless Chromium;
# then the budgets' figures, which the test log holds.
test-web: build web web-test-deps
	ctest --preset web
	@grep -h -e '^page size:' -e 'input to next paint median' -e 'main thread per input' build/release/Testing/Temporary/LastTest.log

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

test-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz

bench: deps
	cmake --preset release -DTARVEL_BUILD_BENCHMARKS=ON
	cmake --build --preset release -j $(JOBS)
	build/release/bin/tarvel-bench
	build/release/bin/tarvel-ui-bench

install: compile
	cmake --install build/release --prefix $(PREFIX)

package: compile
	cmake --build --preset release --target package

# Brings translations/*.ts up to date with the sources: new texts come in unfinished, gone ones go.
translations: deps
	cmake --preset release
	cmake --build --preset release --target update_translations

# The page: the core in WebAssembly and the static files, in build/web.
web: deps
	emcmake cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Serves build/web on this machine only, as any static host would.
web-serve: web
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

# The npm packages of the page's tests, at the versions web/package-lock.json pins.
web-test-deps: deps
	npm ci --prefix web --no-audit --no-fund

# Windows: the programs cross-built with mingw-w64 against Qt built once per machine from Debian's
# source (scripts/build-qt-windows.sh caches it in /var/cache/tarvel), then the portable zip and the
# installer in build/windows. The tests run under wine; comparing tarvel-estimate.exe with the Linux
# build needs that build too.
windows: deps
	qt=$$(scripts/build-qt-windows.sh) && cmake --preset windows -DCMAKE_PREFIX_PATH="$$qt"
	cmake --build --preset windows -j $(JOBS)
	cmake --build --preset windows --target windows-packages

test-windows: windows compile
	ctest --preset windows -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
