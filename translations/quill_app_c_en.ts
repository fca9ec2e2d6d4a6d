<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>quill::BarcodeForm</name>
    <message>
        <source>크기와 방향</source>
        <translation>Size and Orientation</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>너비 : </source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>높이 : </source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>방향 : </source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>상태 : </source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>필드 넣기</source>
        <translation>Insert Field</translation>
    </message>
    <message>
        <source>바코드 값</source>
        <translation>Barcode Data</translation>
    </message>
</context>
<context>
    <name>quill::GradientGroups</name>
    <message>
        <source>색</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>One color</translation>
    </message>
    <message>
        <source>두가지색</source>
        <translation>Two colors</translation>
    </message>
    <message>
        <source>시작색</source>
        <translation>Start color</translation>
    </message>
    <message>
        <source>종료색</source>
        <translation>End color</translation>
    </message>
    <message>
        <source>스타일</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>가로방향</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>세로방향</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>quill::ProductSearchGroup</name>
    <message>
        <source>전체</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>상세 검색</source>
        <translation>Advanced Search</translation>
    </message>
    <message>
        <source>제품코드나 제품분류</source>
        <translation>Product code or category</translation>
    </message>
    <message>
        <source>제품코드나 제품분류 검색</source>
        <translation>Search by product code or category</translation>
    </message>
    <message>
        <source>라벨 너비 (mm)</source>
        <translation>Label width (mm)</translation>
    </message>
    <message>
        <source>라벨 높이 (mm)</source>
        <translation>Label height (mm)</translation>
    </message>
    <message>
        <source>허용 오차 (mm)</source>
        <translation>Tolerance (mm)</translation>
    </message>
    <message>
        <source>가로 칸수</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>세로 칸수</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>모든 종이에서 찾기</source>
        <translation>Search all paper kinds</translation>
    </message>
    <message>
        <source>코드/이름</source>
        <translation>Code/Name:</translation>
    </message>
    <message>
        <source>크기 (mm)</source>
        <translation>Size (mm):</translation>
    </message>
    <message>
        <source>배열</source>
        <translation>Grid:</translation>
    </message>
</context>
<context>
    <name>quill::SheetPreviewBox</name>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>quill::TADDHonoForm</name>
    <message>
        <source>존칭추가</source>
        <translation>Add Honorific</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>필드선택 :</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>존칭 : </source>
        <translation>Honorific:</translation>
    </message>
    <message>
        <source>선택된 필드가 없습니다. 먼저 필드를 선택 하십시오.</source>
        <translation>No field is selected. Select a field first.</translation>
    </message>
    <message>
        <source>존칭추가 내용이 없습니다. 먼저 내용을 입력 하십시오.</source>
        <translation>The honorific is empty. Enter it first.</translation>
    </message>
</context>
<context>
    <name>quill::TGuideLabelForm</name>
    <message>
        <source>필드라벨 속성</source>
        <translation>Field Label Properties</translation>
    </message>
    <message>
        <source>굵게</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>기울임</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>왼쪽 정렬</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>가운데 정렬</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>오른쪽 정렬</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>테두리와 배경 그리기</source>
        <translation>Draw border and background</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>필드 :</source>
        <translation>Field:</translation>
    </message>
    <message>
        <source>존칭 :</source>
        <translation>Honorific:</translation>
    </message>
    <message>
        <source>글꼴 :</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>정렬 :</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>필드가 없습니다. 먼저 필드를 선택하거나 입력 하십시오.</source>
        <translation>There is no field. Select or enter a field first.</translation>
    </message>
</context>
<context>
    <name>quill::TImageFrm</name>
    <message>
        <source>이미지 속성</source>
        <translation>Picture Properties</translation>
    </message>
    <message>
        <source>메타 파일은 색상 수정을 할 수 없습니다.</source>
        <translation>The colors of a metafile cannot be changed.</translation>
    </message>
    <message>
        <source>먼저 편집하기를 원하는 이미지를 불러오십시오.</source>
        <translation>Load the picture you want to edit first.</translation>
    </message>
    <message>
        <source>크기 및 비율</source>
        <translation>Size and Scale</translation>
    </message>
    <message>
        <source>가로세로 비율 고정해제</source>
        <translation>Unlock aspect ratio</translation>
    </message>
    <message>
        <source>원본크기로</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>배율</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>원래크기</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>높이: </source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>너비: </source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>이미지조절</source>
        <translation>Adjust Picture</translation>
    </message>
    <message>
        <source>원래대로</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>밝기</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>대비</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>이미지편집</source>
        <translation>Edit Picture</translation>
    </message>
    <message>
        <source>파일불러오기</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>그림 파일 (*.bmp *.jpg *.jpeg *.gif *.png *.ico *.emf *.wmf *.ani);;모든 파일 (*)</source>
        <translation>Picture files (*.bmp *.jpg *.jpeg *.gif *.png *.ico *.emf *.wmf *.ani);;All files (*)</translation>
    </message>
</context>
<context>
    <name>quill::TImgEffectForm</name>
    <message>
        <source>이미지 효과</source>
        <translation>Picture Effects</translation>
    </message>
    <message>
        <source>좌로90도</source>
        <translation>Rotate Left 90°</translation>
    </message>
    <message>
        <source>우로90도</source>
        <translation>Rotate Right 90°</translation>
    </message>
    <message>
        <source>좌우바꾸기</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>상하바꾸기</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>자동미리보기</source>
        <translation>Automatic preview</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quill::TLineSetForm</name>
    <message>
        <source>선 굵기 바꾸기</source>
        <translation>Change Line Width</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>선 굵기</source>
        <translation>Line width</translation>
    </message>
</context>
<context>
    <name>quill::TNewJobFrm</name>
    <message>
        <source>새로 만들기</source>
        <translation>New</translation>
    </message>
    <message>
        <source>종이</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>제품분류</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>제품칸수</source>
        <translation>Labels per Sheet</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>제품리스트</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>최근 파일</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>최근에 연 라벨 파일을 엽니다</source>
        <translation>Opens a recently opened label file</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>숫자만 입력 가능합니다.</source>
        <translation>Only digits can be entered.</translation>
    </message>
    <message>
        <source>찾고자 하는 라벨의 칸수를 입력하십시오.</source>
        <translation>Enter the number of labels per sheet to search for.</translation>
    </message>
    <message>
        <source>이 제품의 규격을 읽을 수 없습니다: %1</source>
        <translation>The layout of this product cannot be read: %1</translation>
    </message>
    <message>
        <source>%1 파일을 찾을 수 없습니다.</source>
        <translation>The file %1 cannot be found.</translation>
    </message>
    <message>
        <source>%1 파일을 열 수 없습니다.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
</context>
<context>
    <name>quill::TNewModifyFrm</name>
    <message>
        <source>둥근 사각형</source>
        <extracomment>A label shape, at most 10 characters</extracomment>
        <translation>Rounded</translation>
    </message>
    <message>
        <source>사각형</source>
        <extracomment>A label shape, at most 10 characters</extracomment>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>원</source>
        <extracomment>A label shape, at most 10 characters</extracomment>
        <translation>Circle</translation>
    </message>
    <message>
        <source>제품코드</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>프린터</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>사용자 지정</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>용지 너비</source>
        <translation>Paper Width</translation>
    </message>
    <message>
        <source>용지 높이</source>
        <translation>Paper Height</translation>
    </message>
    <message>
        <source>왼쪽 여백</source>
        <translation>Left Margin</translation>
    </message>
    <message>
        <source>오른쪽 여백</source>
        <translation>Right Margin</translation>
    </message>
    <message>
        <source>위쪽 여백</source>
        <translation>Top Margin</translation>
    </message>
    <message>
        <source>아래쪽 여백</source>
        <translation>Bottom Margin</translation>
    </message>
    <message>
        <source>가로갯수</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>세로갯수</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>가로간격</source>
        <translation>Horizontal Gap</translation>
    </message>
    <message>
        <source>세로간격</source>
        <translation>Vertical Gap</translation>
    </message>
    <message>
        <source>모서리 둥글기</source>
        <translation>Corner Radius</translation>
    </message>
    <message>
        <source>모양</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>너비</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>라벨수</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>제품분류</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>종이</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>라벨위치 (단위 : mm )</source>
        <translation>Label Layout (mm)</translation>
    </message>
    <message>
        <source>라벨크기</source>
        <translation>Label Size</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>라벨 용지 크기와 라벨 위치를 설정</source>
        <translation>Set the size of the label paper and the layout of its labels</translation>
    </message>
    <message>
        <source>사용자 정의 라벨용지</source>
        <translation>Custom Label Paper</translation>
    </message>
    <message>
        <source>종 이</source>
        <translation>Paper</translation>
    </message>
</context>
<context>
    <name>quill::TSerialNumberForm</name>
    <message>
        <source>일련번호</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>일련번호 설정</source>
        <translation>Serial Number Settings</translation>
    </message>
    <message>
        <source>왼쪽 정렬</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>가운데 정렬</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>오른쪽 정렬</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>머     리     말 :</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>시  작   번  호 :</source>
        <translation>Start number:</translation>
    </message>
    <message>
        <source>꼬     리     말 :</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>증가값/감소값 :</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>정              렬 :</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>글              꼴 :</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>번호가 비어 있습니다. 먼저 번호를 입력 하십시오.</source>
        <translation>The number is empty. Enter a number first.</translation>
    </message>
</context>
<context>
    <name>quill::TWordArtForm</name>
    <message>
        <source>워드 아트</source>
        <translation>Word Art</translation>
    </message>
    <message>
        <source> 내용을 입력하십시오.</source>
        <translation>Enter the text.</translation>
    </message>
    <message>
        <source>문자</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quill::TZRShapeTableForm</name>
    <message>
        <source>표 등록정보</source>
        <translation>Table Properties</translation>
    </message>
    <message>
        <source>표</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>칸수/줄수</source>
        <translation>Columns/Rows</translation>
    </message>
    <message>
        <source>칸수 : </source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>줄수 : </source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quill::TZR_GradientFrm</name>
    <message>
        <source>그라데이션</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quill::TZipCodeForm</name>
    <message>
        <source>우편번호</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>우편번호를 찾을 수 없습니다.</source>
        <translation>No postal code was found.</translation>
    </message>
    <message>
        <source>* 찾고자하는 동 입력 : </source>
        <translation>* Enter the district to search for:</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>지역번호</source>
        <translation>Area Code</translation>
    </message>
</context>
<context>
    <name>quill::TZipbarcodeFrm</name>
    <message>
        <source>우편번호 바코드</source>
        <translation>Postal Barcode</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>우편번호</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>바코드 굵기. 시작위치 자동정렬</source>
        <translation>Automatic bar width and start position</translation>
    </message>
    <message>
        <source>(* 우편번호를 입력한다. 예) 123-456  )</source>
        <translation>(* Enter the postal code, e.g. 123-456)</translation>
    </message>
    <message>
        <source>바 간격 : </source>
        <translation>Bar spacing:</translation>
    </message>
    <message>
        <source>바 시작위치(왼쪽기준) : </source>
        <translation>Bar start from the left:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>quill::Tbarcode2Frm</name>
    <message>
        <source>2차원 바코드</source>
        <translation>2D Barcode</translation>
    </message>
    <message>
        <source>2차원 바코드 종류</source>
        <translation>2D Barcode Type</translation>
    </message>
    <message>
        <source>바코드 모드</source>
        <translation>Barcode Mode</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>크기 자동 조절</source>
        <translation>Automatic size</translation>
    </message>
    <message>
        <source>배경색 투명하게</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>배경 색</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>바 색</source>
        <translation>Bar Color</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>오류 복원 수준</source>
        <translation>Error Correction Level</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>열 수</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>버전</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>quill::TbarcodeFrm</name>
    <message>
        <source>바코드</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>바코드 종류</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>표시</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>패리티숫자 자동</source>
        <translation>Automatic check digit</translation>
    </message>
    <message>
        <source>문자 표시</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>시작/끝 문자(*) 표시</source>
        <translation>Show start/stop characters (*)</translation>
    </message>
    <message>
        <source>시작/끝 지시자 표시</source>
        <translation>Show start/stop indicators</translation>
    </message>
    <message>
        <source>여백주기</source>
        <translation>Quiet zones</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>가운데 정렬</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>왼쪽 정렬</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>오른쪽 정렬</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>quill::UserRollGroup</name>
    <message>
        <source>롤 라벨</source>
        <translation>Roll Labels</translation>
    </message>
    <message>
        <source>연속 테이프</source>
        <translation>Continuous tape</translation>
    </message>
    <message>
        <source>인쇄 여백 지정</source>
        <translation>Set printable margins</translation>
    </message>
    <message>
        <source>폭</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>간격</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>위쪽</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>아래쪽</source>
        <translation>Bottom</translation>
    </message>
</context>
</TS>
